// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/datetime.h"

#include <cmath>
#include <string>
#include <tuple>

#include "core/error.h"

namespace quillon {

namespace {

// Days from 1970-01-01 to a civil date and back (H. Hinnant's algorithms), valid for any
// year an int can hold.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day at its end; January and February
    // therefore belong to the year before.
    y -= m <= 2;
    // The 399 makes the division round down for negative years: -1 falls in era -1 as year 399 of
    // it.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // The month index runs from 0 for March to 11 for February, and the fraction gives the days
    // before it: April is 1, and (153 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days; 719468 is the distance from 0000-03-01 to 1970-01-01.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CalendarDate CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take the leap days out before dividing: day 1460 is a 29 February, and 1459
    // / 365 keeps it in year 3, where 1460 / 365 would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Indexes 10 and 11 are January and February, which the return below moves back into the next
    // calendar year.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// DaysFromCivil counts from 1970-01-01, the day count's origin is 1899-12-30.
constexpr auto kUnixEpochDay = static_cast<std::int64_t>(kUnixEpochDateTime);

}  // namespace

bool operator==(const CalendarDate& a, const CalendarDate& b) {
    return std::tie(a.year, a.month, a.day) == std::tie(b.year, b.month, b.day);
}

bool operator<(const CalendarDate& a, const CalendarDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    // The month must be 1 to 12, as it indexes the table unchecked.
    return kDays[month - 1];
}

std::int64_t DayCount(int year, int month, int day) {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
           kUnixEpochDay;
}

CalendarDate DateOfDayCount(std::int64_t dayCount) {
    return CivilFromDays(dayCount - kUnixEpochDay);
}

CalendarDate DecodeDate(SerialDateTime t) {
    constexpr double kHalfMillisecond = 1.0 / 172'800'000.0;
    const double adjusted = t > 0 ? t + kHalfMillisecond : t - kHalfMillisecond;
    // Far beyond any date the program meets (some 270 million years): keeps the conversion to
    // an integer defined, and the year, and the difference of two years, within an int.
    constexpr double kLimit = 1e11;
    // Written as a negated range so that NaN, which fails both comparisons, also takes this way
    // out.
    if (!(adjusted > -kLimit && adjusted < kLimit)) return DateOfDayCount(0);
    // The whole part is the date on both sides of the origin, so it is cut towards zero: -1.25 is
    // day -1, 1899-12-29.
    return DateOfDayCount(static_cast<std::int64_t>(std::trunc(adjusted)));
}

SerialDateTime EncodeTime(int hours, int minutes, int seconds, int milliseconds) {
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59 ||
        milliseconds < 0 || milliseconds > 999) {
        throw Error(std::to_string(hours) + ":" + std::to_string(minutes) + ":" +
                    std::to_string(seconds) + "." + std::to_string(milliseconds) +
                    " is not a valid time specification");
    }
    const std::int64_t ms =
        hours * 3'600'000LL + minutes * 60'000LL + seconds * 1'000LL + milliseconds;
    // The sum stays in integers and is divided once, so there is one rounding: 5:30 is 19,800,000
    // / 86,400,000.
    return static_cast<double>(ms) / static_cast<double>(kMillisecondsPerDay);
}

}  // namespace quillon
