// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The six lines of the result box, byte for byte.
#include "core/result_lines.h"

#include <gtest/gtest.h>

#include "core/error.h"
#include "support/dates.h"
#include "support/fakes.h"

namespace quillon {
namespace {

using test::At;
using test::Spanish;

// The install moment is turned into local time before it is shown and before the elapsed time is
// counted. From 2019-09-05 to 2025-11-08 the fields differ by 6 years, 2 months and 3 days, with
// nothing to borrow.
TEST(FillResultText, WorkedExampleByteForByte) {
    TextLines lines;
    // A leftover line, which must be gone after the fill.
    lines.Add("left from before");
    // 2019-09-05 15:25:41 local in UTC-05:00 is 20:25:41 UTC.
    FillResultText(lines, At(2019, 9, 5, 20, 25, 41), test::FixedOffset(-300),
                   At(2025, 11, 8, 9, 0, 0), Spanish());
    const std::string expected =
        "\r\n"
        "Instalaci\xC3\xB3n de Windows : \r\n"
        "05 septiembre 2019  03:25:41 pm\r\n"
        "\r\n"
        "Tiempo transcurrido    : \r\n"
        "6 a\xC3\xB1os, 2 meses, 3 d\xC3\xAD"
        "as\r\n";
    EXPECT_EQ(lines.Text(), expected);
}

TEST(FillResultText, SecondFillReplacesTheFirst) {
    TextLines lines;
    const SerialDateTime now = At(2025, 11, 8, 9, 0, 0);
    FillResultText(lines, At(2019, 9, 5, 20, 25, 41), test::FixedOffset(0), now, Spanish());
    // A copy, so the second fill cannot change what it is compared with.
    const std::string first = lines.Text();
    FillResultText(lines, At(2019, 9, 5, 20, 25, 41), test::FixedOffset(0), now, Spanish());
    EXPECT_EQ(lines.Text(), first);
}

TEST(FillResultText, AnErrorLeavesTheLinesAsTheyWere) {
    TextLines lines;
    lines.Add("earlier result");
    // An offset of a whole day makes the conversion throw. The texts must therefore be ready
    // before the old lines are cleared, or a failure would leave the box empty.
    EXPECT_THROW(FillResultText(lines, 43831.0, test::FixedOffset(-1440), 45000.0, Spanish()),
                 Error);
    EXPECT_EQ(lines.Text(), "earlier result\r\n");
}

}  // namespace
}  // namespace quillon
