// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/datetime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/error.h"

namespace quillon {
namespace {

// Days are counted from 1899-12-30 as day 0, so earlier dates give negative counts. 25569 is the
// count of 1970-01-01.
TEST(DayCount, KnownDates) {
    EXPECT_EQ(DayCount(1899, 12, 30), 0);
    EXPECT_EQ(DayCount(1970, 1, 1), 25569);
    EXPECT_EQ(DayCount(2020, 1, 1), 43831);
    EXPECT_EQ(DayCount(1600, 3, 1), -109511);
}

TEST(DayCount, RoundTripsAcrossCenturiesAndLeapDays) {
    // The step of 17 days is shorter than the shortest month, so every month in the span, roughly
    // the years 1352 to 2447, is sampled at least once.
    for (std::int64_t n = -200000; n <= 200000; n += 17) {
        const CalendarDate d = DateOfDayCount(n);
        // ASSERT stops at the first bad count; EXPECT could print thousands of failures from one
        // wrong rule.
        ASSERT_EQ(DayCount(d.year, d.month, d.day), n) << n;
    }
    EXPECT_EQ(DateOfDayCount(DayCount(2000, 2, 29)), (CalendarDate{2000, 2, 29}));
    // 1900 divides by 100 but not by 400, so it has no February 29 and the day after the 28th is
    // March 1.
    EXPECT_EQ(DateOfDayCount(DayCount(1900, 2, 28) + 1), (CalendarDate{1900, 3, 1}));
}

TEST(LeapYear, Rule) {
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DaysInMonth(2023, 12), 31);
}

TEST(DecodeDate, HalfMillisecondBeforeMidnightIsTheNextDay) {
    const double day = static_cast<double>(DayCount(2024, 5, 10));
    // One millisecond as a fraction of a day, which has 86,400,000 of them.
    const double ms = 1.0 / 86'400'000.0;
    EXPECT_EQ(DecodeDate(day + 1 - 0.4 * ms), (CalendarDate{2024, 5, 11}));
    // Half a millisecond is added before the day is cut off: 0.6 ms short of midnight still ends
    // 0.1 ms short of it, while 0.4 ms short passes it.
    EXPECT_EQ(DecodeDate(day + 1 - 0.6 * ms), (CalendarDate{2024, 5, 10}));
    EXPECT_EQ(DecodeDate(day + 1 - 1e-12), (CalendarDate{2024, 5, 11}));  // a hair below
    EXPECT_EQ(DecodeDate(day), (CalendarDate{2024, 5, 10}));
    // At or below zero the half millisecond is taken off instead.
    EXPECT_EQ(DecodeDate(0.0), (CalendarDate{1899, 12, 30}));
    // The fraction is cut toward zero, so -1.5 is day -1, 1899-12-29; rounding down would give day
    // -2.
    EXPECT_EQ(DecodeDate(-1.5), (CalendarDate{1899, 12, 29}));
}

// NaN, the infinities and moments past 1e11 days are the origin: the year of any of them, and
// the difference of two such years, then fits in an int.
TEST(DecodeDate, FarOutOfRangeIsTheOrigin) {
    // 1e11 itself is already out of range, so the limit is exclusive.
    const double cases[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e11,
                            -1e11,        6.75e11,  -6.75e11,  1e300};
    for (const double t : cases) EXPECT_EQ(DecodeDate(t), (CalendarDate{1899, 12, 30})) << t;
    // Just under the limit a moment still decodes in full: 9.9e10 days is about 271 million years,
    // and DayCount gives back the same count.
    const CalendarDate farOff = DecodeDate(9.9e10);
    EXPECT_EQ(DayCount(farOff.year, farOff.month, farOff.day), 99'000'000'000);
    EXPECT_GT(farOff.year, 271'000'000);
}

TEST(EncodeTime, FractionOfADay) {
    EXPECT_DOUBLE_EQ(EncodeTime(0, 0, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(EncodeTime(5, 30, 0, 0), 5.5 / 24);
    // 23:59:59.999 is 86,399,999 ms, the last millisecond of the day and the largest time
    // accepted.
    EXPECT_DOUBLE_EQ(EncodeTime(23, 59, 59, 999), 86'399'999.0 / 86'400'000.0);
}

// A field past its range is refused, not carried into the next one. The message shows the values
// as given, without padding, so 1000 ms reads "0:0:0.1000".
TEST(EncodeTime, OutOfRangeNamesTheValues) {
    struct Case {
        int h, m, s, ms;
        const char* message;
    };
    const Case cases[] = {
        {24, 0, 0, 0, "24:0:0.0 is not a valid time specification"},
        {25, 30, 0, 0, "25:30:0.0 is not a valid time specification"},
        {0, 60, 0, 0, "0:60:0.0 is not a valid time specification"},
        {0, 0, 60, 0, "0:0:60.0 is not a valid time specification"},
        {0, 0, 0, 1000, "0:0:0.1000 is not a valid time specification"},
        {-1, 0, 0, 0, "-1:0:0.0 is not a valid time specification"},
    };
    for (const Case& c : cases) {
        try {
            EncodeTime(c.h, c.m, c.s, c.ms);
            // Reached only when nothing was thrown; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace quillon
