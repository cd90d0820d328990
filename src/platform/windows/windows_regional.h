// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The regional month names and time separator as Windows states them, read afresh at every
// call, so that the window's reload after WM_SETTINGCHANGE "intl" sees the new values.
#pragma once

#include "core/regional_settings.h"

namespace quillon {

// GetLocaleInfoW for the thread's locale: LOCALE_SMONTHNAME1 to 12 (the nominative names)
// and LOCALE_STIME; the built-in fallbacks for whatever Windows cannot supply.
RegionalSettings WindowsRegionalSettings();

}  // namespace quillon
