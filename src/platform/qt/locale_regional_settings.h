// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The month names and time separator of a QLocale, as the result's date pattern uses them.
#pragma once

#include <QLocale>

#include "core/regional_settings.h"

namespace quillon {

// The nominative month names (standaloneMonthName) and the separator of the long time
// format; the built-in fallbacks for whatever the locale leaves empty.
RegionalSettings RegionalSettingsOf(const QLocale& locale);

}  // namespace quillon
