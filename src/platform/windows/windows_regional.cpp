// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/windows_regional.h"

#include <windows.h>

#include <iterator>
#include <optional>
#include <string>

#include "core/time_separator.h"
#include "platform/system_regional_settings.h"
#include "platform/windows/windows_text.h"

namespace quillon {

namespace {

// One locale item as UTF-8. A text that does not fit the 128 characters makes the call return 0,
// so it counts as missing and is not cut short.
std::optional<std::string> LocaleText(LCID locale, LCTYPE item) {
    wchar_t buffer[128];
    const int written = GetLocaleInfoW(locale, item, buffer, static_cast<int>(std::size(buffer)));
    // The count includes the terminating zero; 0 is a failure, 1 an empty text.
    if (written <= 1) return std::nullopt;
    // Leaves the terminator out: "March" is reported as 6 and kept as 5 characters.
    return WideToUtf8(std::wstring(buffer, static_cast<std::size_t>(written - 1)));
}

}  // namespace

RegionalSettings WindowsRegionalSettings() {
    const LCID locale = GetThreadLocale();
    std::array<std::string, 12> months;
    // The month items are numbered consecutively, so 0 gives January and 11 December. A missing
    // name stays as an empty text in its own place, and the other months do not shift.
    for (int month = 0; month < 12; ++month)
        months[static_cast<std::size_t>(month)] =
            LocaleText(locale, static_cast<LCTYPE>(LOCALE_SMONTHNAME1 + month)).value_or("");
    return RegionalSettings::FromSystem(months, LocaleText(locale, LOCALE_STIME).value_or(""));
}

RegionalSettings LoadRegionalSettings() { return WindowsRegionalSettings(); }

}  // namespace quillon
