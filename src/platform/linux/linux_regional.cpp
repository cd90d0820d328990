// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's regional settings and language on Linux, as Qt reads them from the locale.

#include <QLibraryInfo>
#include <QLocale>

#include "core/time_separator.h"
#include "platform/qt_translations.h"
#include "platform/regional_change_filter.h"
#include "platform/system_regional_settings.h"

namespace quillon {

namespace {

// The nominative month names (standaloneMonthName) and the separator of the long time
// format; the built-in fallbacks for whatever the locale leaves empty.
RegionalSettings RegionalSettingsOf(const QLocale& locale) {
    std::array<std::string, 12> months;
    for (int month = 1; month <= 12; ++month)
        months[static_cast<std::size_t>(month - 1)] =
            locale.standaloneMonthName(month, QLocale::LongFormat).toStdString();
    const std::string format = locale.timeFormat(QLocale::LongFormat).toStdString();
    return RegionalSettings::FromSystem(months, TimeSeparatorSettingFromTimeFormat(format));
}

}  // namespace

RegionalSettings LoadRegionalSettings() { return RegionalSettingsOf(QLocale::system()); }

// Qt sends QEvent::LocaleChange itself when the system's locale changes.
std::unique_ptr<QAbstractNativeEventFilter> MakeRegionalChangeFilter(std::function<void()>) {
    return nullptr;
}

// Debian's qt6-translations-l10n.
QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

}  // namespace quillon
