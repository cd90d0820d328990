// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The regional settings from what the system gives, whatever its bytes: each month name one
// line of UTF-8 in the date line, an empty one the fallback.
#include "core/regional_settings.h"

#include <gtest/gtest.h>

#include "core/datetime.h"
#include "core/install_date_text.h"

namespace quillon {
namespace {

TEST(RegionalSettingsFromSystem, MonthNamesMadeOneLineOfUtf8) {
    struct Case {
        const char* given;
        const char* shown;
    };
    const Case cases[] = {
        {"enero", "enero"},
        {"", "January"},                                           // nothing read: the fallback
        {"a\xC3\xB1o", "a\xC3\xB1o"},                              // UTF-8 as read
        {"ene\nro", "ene ro"},                                     // a line break
        {"\t\x7F", "  "},                                          // other control characters
        {"o\xC2\x85o", "o o"},                                     // NEL, a C1 control
        {"o\xE2\x80\xA8o\xE2\x80\xA9", "o o "},                    // line, paragraph separators
        {"\xFFo", "\xEF\xBF\xBDo"},                                // a byte that is not UTF-8
        {"\xC0\x8A", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // an overlong line break
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
    };
    for (const Case& c : cases) {
        std::array<std::string, 12> months;
        months[0] = c.given;
        const RegionalSettings settings = RegionalSettings::FromSystem(months, ".");
        EXPECT_EQ(settings.longMonthNames[0], c.shown) << c.given;
        EXPECT_EQ(settings.longMonthNames[1], "February");
        EXPECT_EQ(settings.timeSeparator, '.');
        const double day = static_cast<double>(DayCount(2024, 1, 5));
        EXPECT_EQ(InstallDateText(day, settings),
                  std::string("05 ") + c.shown + " 2024  12.00.00 am");
    }
}

TEST(RegionalSettingsFromSystem, SeparatorFromTheSetting) {
    const std::array<std::string, 12> none;
    EXPECT_EQ(RegionalSettings::FromSystem(none, "\xC2\xB7").timeSeparator, '.');
    EXPECT_EQ(RegionalSettings::FromSystem(none, "\n").timeSeparator, ':');
    EXPECT_EQ(RegionalSettings::FromSystem(none, "").timeSeparator, ':');
}

}  // namespace
}  // namespace quillon
