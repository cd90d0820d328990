// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The month names and time separator the program shows, as the user's regional settings
// give them. Loaded at start-up and again whenever the system announces a change.
#pragma once

#include "core/regional_settings.h"

namespace quillon {

// Linux: Qt's reading of the locale, QLocale::system() (linux/linux_regional). Windows:
// GetLocaleInfoW for the thread's locale, read afresh at every call
// (windows/windows_regional).
RegionalSettings LoadRegionalSettings();

}  // namespace quillon
