// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The regional settings as the system gives them, of any bytes: the time separator read from a
// time pattern (Linux) or from the setting itself (Windows), and the twelve month names. The
// date line is one line of valid UTF-8 with the month name read, and its time part is
// hh<sep>mm<sep>ss am|pm with the separator read. Input: a byte (bit 0: the pattern or the
// setting), the pattern or setting and the twelve names (each NUL-ended), the install count
// (4 bytes).
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/install_date.h"
#include "core/install_date_text.h"
#include "core/regional_settings.h"
#include "core/time_separator.h"
#include "support/check.h"
#include "support/fuzz_input.h"
#include "support/utf8.h"

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillon;
    fuzz::FuzzInput in(data, size);
    const bool fromPattern = (in.byte() & 1) == 0;
    const std::string given = in.text();
    std::array<std::string, 12> months;
    for (std::string& name : months) name = in.text();
    const std::uint32_t count = in.u32();

    const std::string setting = fromPattern ? TimeSeparatorSettingFromTimeFormat(given) : given;
    const RegionalSettings settings = RegionalSettings::FromSystem(months, setting);
    const char separator = settings.timeSeparator;
    FUZZ_CHECK(separator == TimeSeparatorFromSetting(setting), fuzz::Shown(given));

    const SerialDateTime local = InstallCountToDateTime(count);
    const std::string line = InstallDateText(local, settings);
    const std::string shown = fuzz::Shown(given) + " -> " + fuzz::Shown(line);
    FUZZ_CHECK(fuzz::IsValidUtf8(line), shown);
    for (char32_t c : fuzz::CodePointsOf(line))
        FUZZ_CHECK(
            c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F) && c != 0x2028 && c != 0x2029,
            shown);

    // "dd <month> yyyy  hh:mm:ss am" with the month read and the separator read.
    const CalendarDate date = DecodeDate(local);
    const std::string month = settings.longMonthNames[static_cast<std::size_t>(date.month - 1)];
    FUZZ_CHECK(line.compare(2, 1 + month.size() + 1, " " + month + " ") == 0, shown);
    if (!months[static_cast<std::size_t>(date.month - 1)].empty() &&
        fuzz::IsValidUtf8(months[static_cast<std::size_t>(date.month - 1)])) {
        bool plain = true;
        for (char32_t c : fuzz::CodePointsOf(months[static_cast<std::size_t>(date.month - 1)]))
            plain = plain && c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F) && c != 0x2028 &&
                    c != 0x2029;
        // A name that is already one line of UTF-8 is shown as read.
        if (plain) FUZZ_CHECK(month == months[static_cast<std::size_t>(date.month - 1)], shown);
    }
    const std::string time = line.substr(line.size() - 11);
    FUZZ_CHECK(Digit(time[0]) && Digit(time[1]) && time[2] == separator && Digit(time[3]) &&
                   Digit(time[4]) && time[5] == separator && Digit(time[6]) && Digit(time[7]),
               shown);
    FUZZ_CHECK(time.compare(8, 3, " am") == 0 || time.compare(8, 3, " pm") == 0, shown);
    FUZZ_CHECK(line.compare(line.size() - 13, 2, "  ") == 0, shown);
    return 0;
}
