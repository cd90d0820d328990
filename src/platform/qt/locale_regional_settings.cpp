// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/locale_regional_settings.h"

#include "core/time_separator.h"

namespace quillon {

// Starts from the built-in fallback settings and overwrites what the locale supplies, so a month
// whose name comes back empty keeps its fallback name. The time separator is derived from the
// locale's long time format.
RegionalSettings RegionalSettingsOf(const QLocale& locale) {
    RegionalSettings settings = RegionalSettings::Fallback();
    for (int month = 1; month <= 12; ++month) {
        const QString name = locale.standaloneMonthName(month, QLocale::LongFormat);
        // QLocale counts months from 1 and the array from 0, so month 12 fills index 11.
        if (!name.isEmpty())
            settings.longMonthNames[static_cast<std::size_t>(month - 1)] = name.toStdString();
    }
    const std::string format = locale.timeFormat(QLocale::LongFormat).toStdString();
    settings.timeSeparator = TimeSeparatorFromSetting(TimeSeparatorSettingFromTimeFormat(format));
    return settings;
}

}  // namespace quillon
