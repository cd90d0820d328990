// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/regional_settings.h"

#include "core/time_separator.h"
#include "core/utf8.h"

namespace quillon {

namespace {

// Builds the regional settings by starting from the fallback and replacing what the system
// supplies. FromSystem passes each month name that is not empty through OneLineOfUtf8, which walks
// it one code point at a time, and leaves the separator to TimeSeparatorFromSetting.
std::string OneLineOfUtf8(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint code = Utf8CodePoint(text, i);
        // Advancing by one byte keeps the loop moving and lets it pick up again at the next valid
        // character.
        if (code.length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        const unsigned long c = code.value;
        // The second range also catches U+0085, the next-line control, which would break the line
        // as well.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029)
            out += ' ';
        else
            out.append(text, i, code.length);
        i += code.length;
    }
    return out;
}

}  // namespace

RegionalSettings RegionalSettings::Fallback() {
    return {{"January", "February", "March", "April", "May", "June", "July", "August", "September",
             "October", "November", "December"},
            ':'};
}

RegionalSettings RegionalSettings::FromSystem(const std::array<std::string, 12>& monthNames,
                                              const std::string& timeSeparatorSetting) {
    RegionalSettings settings = Fallback();
    for (std::size_t month = 0; month < monthNames.size(); ++month)
        if (!monthNames[month].empty())
            settings.longMonthNames[month] = OneLineOfUtf8(monthNames[month]);
    settings.timeSeparator = TimeSeparatorFromSetting(timeSeparatorSetting);
    return settings;
}

}  // namespace quillon
