// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/elapsed.h"

#include <gtest/gtest.h>

#include "support/dates.h"

namespace quillon {
namespace {

using test::At;

struct Case {
    SerialDateTime earlier;
    SerialDateTime later;
    const char* text;
};

// EXPECT lets the remaining rows run after a failure, and the two moments printed tell which row
// it was.
void ExpectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(ElapsedText(c.earlier, c.later), c.text)
            << "earlier " << c.earlier << " later " << c.later;
    }
}

// Only the dates count, so two seconds across midnight make a day. Fields are subtracted one by
// one, then borrowed: 2020-06-15 to 2023-05-10 gives 3 years, -1 months, -5 days; April's 30 days
// make the days 25 and the months -2, and a year turns those into 10 months and leaves 2 years.
TEST(ElapsedText, CalendarBreakdown) {
    ExpectAll({
        {At(2024, 5, 10, 8), At(2024, 5, 10, 23, 59, 59),
         "0 a\xC3\xB1os, 0 meses, 0 d\xC3\xAD"
         "as"},
        {At(2024, 5, 10, 23, 59, 59), At(2024, 5, 11, 0, 0, 1), "0 años, 0 meses, 1 días"},
        {At(2023, 12, 31), At(2024, 1, 1), "0 años, 0 meses, 1 días"},
        {At(2023, 3, 15), At(2023, 4, 14), "0 años, 0 meses, 30 días"},
        {At(2019, 3, 15), At(2024, 3, 14), "4 años, 11 meses, 28 días"},
        {At(2020, 6, 15), At(2023, 5, 10), "2 años, 10 meses, 25 días"},
        {At(2020, 2, 29), At(2021, 2, 28), "0 años, 11 meses, 30 días"},
        {At(2020, 2, 29), At(2021, 3, 1), "1 años, 0 meses, 0 días"},
        {At(2024, 1, 30), At(2024, 3, 1), "0 años, 1 meses, 0 días"},
        {At(2015, 8, 20), At(2024, 11, 5), "9 años, 2 meses, 16 días"},
        {At(2019, 9, 5, 15, 25, 41), At(2025, 11, 8), "6 años, 2 meses, 3 días"},
        {At(2020, 1, 1), At(2021, 1, 1), "1 años, 0 meses, 0 días"},  // no singular forms
        {At(2020, 1, 1), At(2021, 2, 2), "1 años, 1 meses, 1 días"},
    });
}

// From 2023-01-31 to 2023-03-01 the fields differ by 2 months and -30 days. February's 28 days
// leave -2, so January's 31 are borrowed too: 29 days and no months.
TEST(ElapsedText, BorrowsAgainWhenOneMonthIsNotEnough) {
    ExpectAll({
        {At(2023, 1, 31), At(2023, 3, 1), "0 años, 0 meses, 29 días"},
        {At(2022, 3, 31), At(2023, 3, 1), "0 años, 10 meses, 29 días"},
        {At(2023, 1, 30), At(2023, 3, 1), "0 años, 0 meses, 30 días"},
        {At(2023, 1, 31), At(2023, 3, 2), "0 años, 0 meses, 30 días"},
        {At(2024, 1, 31), At(2024, 3, 1), "0 años, 0 meses, 30 días"},
        {At(2022, 12, 31), At(2023, 3, 1), "0 años, 1 meses, 29 días"},
    });
}

// The breakdown is made with the moments swapped and each part is then negated: 2023-05-10 to
// 2024-01-01 is 7 months and 22 days, shown as -7 and -22. A zero part carries no minus sign.
TEST(ElapsedText, EarlierAfterLaterIsTheReversedBreakdownNegated) {
    ExpectAll({
        {At(2024, 1, 1), At(2023, 5, 10), "0 años, -7 meses, -22 días"},
        {At(2025, 6, 10), At(2024, 6, 10), "-1 años, 0 meses, 0 días"},
        {At(2024, 5, 11), At(2024, 5, 10), "0 años, 0 meses, -1 días"},
        {At(2026, 3, 20), At(2020, 1, 5), "-6 años, -2 meses, -15 días"},
    });
}

// Moments some 1.8 billion years apart (a clock gone wild) took their years' difference past
// an int; past 1e11 days a moment is the origin.
TEST(ElapsedText, MomentsFarOutOfRangeAreTheOrigin) {
    // With both moments taken as the origin the difference is zero in either order.
    ExpectAll({
        {-6.75e11, 1.19e11, "0 años, 0 meses, 0 días"},
        {1.19e11, -6.75e11, "0 años, 0 meses, 0 días"},
        {0.0, 1e300, "0 años, 0 meses, 0 días"},
    });
}

TEST(ElapsedText, MidnightCountsOnItsOwnDay) {
    const double midnight = static_cast<double>(DayCount(2024, 5, 11));
    // Doubles near 45423 are about 7.3e-12 apart, so taking off 1e-11 does give a value below
    // midnight. Were it read as May 10, the text would show 1 month and 1 day.
    const double hairBelow = midnight - 1e-11;  // what a conversion can leave behind
    EXPECT_EQ(ElapsedText(hairBelow, At(2024, 6, 11)), "0 años, 1 meses, 0 días");
    EXPECT_EQ(ElapsedText(midnight, At(2024, 6, 11)), "0 años, 1 meses, 0 días");
}

TEST(ElapsedText, ExactPieces) {
    const std::string text = ElapsedText(At(2020, 6, 15), At(2023, 5, 10));
    // The literal is split because a hex escape takes in all the hex digits that follow: \x20 run
    // together with "10" would be read as one escape.
    EXPECT_EQ(text,
              "2\x20\x61\xC3\xB1\x6F\x73\x2C\x20"
              "10\x20\x6D\x65\x73\x65\x73\x2C\x20"
              "25\x20\x64\xC3\xAD\x61\x73");
}

}  // namespace
}  // namespace quillon
