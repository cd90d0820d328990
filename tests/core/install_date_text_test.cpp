// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The display pattern of the install moment, with the regional names and separator.
#include "core/install_date_text.h"

#include <gtest/gtest.h>

#include "core/datetime.h"
#include "support/dates.h"

namespace quillon {
namespace {

using test::At;
using test::Spanish;

TEST(InstallDateText, Pattern) {
    struct Case {
        SerialDateTime t;
        const char* text;
    };
    const Case cases[] = {
        {At(2019, 9, 5, 15, 25, 41), "05 septiembre 2019  03:25:41 pm"},
        {At(2021, 1, 1, 0, 7, 9), "01 enero 2021  12:07:09 am"},
        {At(2020, 12, 24, 12, 0, 0), "24 diciembre 2020  12:00:00 pm"},
        {At(2020, 12, 24, 11, 59, 59), "24 diciembre 2020  11:59:59 am"},
        {At(2020, 12, 24, 13, 0, 0), "24 diciembre 2020  01:00:00 pm"},
        {At(2020, 12, 31, 23, 59, 59, 999.6),
         "01 enero 2021  12:00:00 am"},  // rounds over midnight
        {At(2020, 12, 31, 23, 59, 59, 999.4), "31 diciembre 2020  11:59:59 pm"},
        {At(2020, 3, 7, 10, 30, 59, 600),
         "07 marzo 2020  10:30:59 am"},                          // milliseconds are not shown
        {At(812, 7, 4, 9, 0, 0), "04 julio 0812  09:00:00 am"},  // year padded to four digits
    };
    for (const Case& c : cases) EXPECT_EQ(InstallDateText(c.t, Spanish()), c.text);
}

TEST(InstallDateText, RegionalNamesAndSeparator) {
    const SerialDateTime t = At(2019, 9, 5, 15, 25, 41);
    EXPECT_EQ(InstallDateText(t, RegionalSettings::Fallback()), "05 September 2019  03:25:41 pm");
    EXPECT_EQ(InstallDateText(t, Spanish('.')), "05 septiembre 2019  03.25.41 pm");
}

}  // namespace
}  // namespace quillon
