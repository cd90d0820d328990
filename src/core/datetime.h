// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Dates as the program counts them: a SerialDateTime is a double holding days since
// 1899-12-30 00:00, the whole part the date and the fraction the time of day.
// The calendar is the proleptic Gregorian one.
#pragma once

#include <cstdint>

namespace quillon {

using SerialDateTime = double;

// 1970-01-01 00:00, the origin of the install count.
constexpr SerialDateTime kUnixEpochDateTime = 25569.0;
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

struct CalendarDate {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
};

bool operator==(const CalendarDate& a, const CalendarDate& b);
bool operator<(const CalendarDate& a, const CalendarDate& b);

// The quotient rounded towards minus infinity, so that a moment before 1970 falls on the day
// before, not on the day after. b must be positive.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// The day count of a calendar date (1899-12-30 is 0).
std::int64_t DayCount(int year, int month, int day);
CalendarDate DateOfDayCount(std::int64_t dayCount);

// The calendar date of a moment. Half a millisecond is added to a positive value (and taken
// from a value of 0 or below) first, so a moment a hair before midnight counts as the next day.
// A value of 1e11 days or more either way, or not a number, is 1899-12-30, the origin.
CalendarDate DecodeDate(SerialDateTime t);

// The fraction of a day for a time of day. Values outside 0-23, 0-59, 0-59, 0-999 throw the
// conversion error that names the four values ("h:m:s.ms is not a valid time ...").
SerialDateTime EncodeTime(int hours, int minutes, int seconds, int milliseconds);

}  // namespace quillon
