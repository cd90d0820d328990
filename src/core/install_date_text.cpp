// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/install_date_text.h"

#include <cmath>
#include <cstdint>

namespace quillon {

namespace {

// Writes a local moment as text by rounding it to one whole number of milliseconds and splitting
// that into a day and a time of day. Because both come from the same rounded number, a carry past
// midnight moves the date and the hour together.
void AppendTwoDigits(std::string& out, int v) {
    out += static_cast<char>('0' + v / 10 % 10);
    out += static_cast<char>('0' + v % 10);
}

}  // namespace

std::string InstallDateText(SerialDateTime local, const RegionalSettings& regional) {
    // Round to the millisecond first, so 23:59:59.9996 is midnight of the next day.
    const double scaled = std::floor(local * static_cast<double>(kMillisecondsPerDay) + 0.5);
    constexpr double kLimit = 9e15;  // well inside the exact range of a double
    // NaN and values beyond the limit become 0, which keeps the conversion defined.
    const auto n = static_cast<std::int64_t>(scaled > -kLimit && scaled < kLimit ? scaled : 0);
    std::int64_t dayCount = n / kMillisecondsPerDay;
    std::int64_t ms = n % kMillisecondsPerDay;
    // The remainder takes the sign of the dividend: -1 ms must become 86,399,999 ms of the day
    // before.
    if (ms < 0) {
        ms += kMillisecondsPerDay;
        --dayCount;
    }
    const CalendarDate date = DateOfDayCount(dayCount);
    const int hour = static_cast<int>(ms / 3'600'000);
    const int minute = static_cast<int>(ms / 60'000 % 60);
    const int second = static_cast<int>(ms / 1'000 % 60);

    std::string out;
    AppendTwoDigits(out, date.day);
    out += ' ';
    out += regional.longMonthNames[static_cast<std::size_t>(date.month - 1)];
    out += ' ';
    std::string year = std::to_string(date.year < 0 ? -date.year : date.year);
    // The sign goes on after the padding, so year -5 is written -0005.
    if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
    if (date.year < 0) year.insert(0, 1, '-');
    out += year;
    out += "  ";
    // Hours 0 and 12 are both written as 12; only the suffix tells them apart.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    AppendTwoDigits(out, hour12);
    out += regional.timeSeparator;
    AppendTwoDigits(out, minute);
    out += regional.timeSeparator;
    AppendTwoDigits(out, second);
    out += hour < 12 ? " am" : " pm";
    return out;
}

}  // namespace quillon
