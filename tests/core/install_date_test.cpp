// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/install_date.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/error.h"
#include "support/error_message.h"
#include "support/fakes.h"

namespace quillon {
namespace {

using Kind = InstallDateAnswer::Kind;

// Runs ReadInstallDate on a source with one fixed answer; an error it raises passes through to the
// caller.
std::optional<SerialDateTime> Read(InstallDateAnswer a) {
    return ReadInstallDate(test::FixedInstallDate(a));
}

// The registry error reading the answer raised, "" when none.
std::string ErrorOf(InstallDateAnswer a) {
    return test::MessageOf<RegistryError>([&] { Read(a); });
}

// An absent key or value is an ordinary outcome, reported as an empty optional and not as an
// error.
TEST(ReadInstallDate, MissingKeyOrValueGivesNoDate) {
    EXPECT_FALSE(Read(InstallDateAnswer::Of(Kind::KeyCannotBeOpened)).has_value());
    EXPECT_FALSE(Read(InstallDateAnswer::Of(Kind::ValueDoesNotExist)).has_value());
}

// Here the value exists but gives no usable count, which raises an error; the text tells a failed
// read from a wrong type.
TEST(ReadInstallDate, UnreadableValueRaisesTheRegistryError) {
    EXPECT_EQ(ErrorOf(InstallDateAnswer::Of(Kind::ValueCannotBeRead)),
              "Failed to get data for value \"InstallDate\"");
    EXPECT_EQ(ErrorOf(InstallDateAnswer::Of(Kind::WrongType)),
              "Invalid registry data type: \"InstallDate\"");
}

// The count is seconds since 1970-01-01 UTC: divided by 86400 and added to 25569, the day count of
// that date. 1,577,836,800 seconds are exactly 18262 days, hence 43831.
TEST(ReadInstallDate, CountBecomesUtcDayCount) {
    struct Case {
        std::uint32_t count;
        double expected;
        const char* when;
    };
    const Case cases[] = {
        {0, 25569.0, "1970-01-01 00:00:00 UTC"},
        {1'000'000'000, 25569.0 + 1e9 / 86400, "2001-09-09 01:46:40 UTC"},
        {1'577'836'800, 43831.0, "2020-01-01 00:00:00 UTC"},
        // Read unsigned: past 2^31 the dates go on after 2038 instead of jumping to 1901.
        {2'147'483'648u, 25569.0 + 2147483648.0 / 86400, "2038-01-19 03:14:08 UTC"},
        {4'294'967'295u, 25569.0 + 4294967295.0 / 86400, "2106-02-07 06:28:15 UTC"},
    };
    for (const Case& c : cases) {
        const auto t = Read(InstallDateAnswer::OfCount(c.count));
        // ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(t.has_value()) << c.when;
        EXPECT_DOUBLE_EQ(*t, c.expected) << c.when;
    }
    // A literal result, so that this check does not repeat the formula used in the table.
    EXPECT_NEAR(*Read(InstallDateAnswer::OfCount(1'000'000'000)), 37143.0740741, 1e-7);
    const CalendarDate last = DecodeDate(*Read(InstallDateAnswer::OfCount(4'294'967'295u)));
    EXPECT_EQ(last, (CalendarDate{2106, 2, 7}));
    // The largest count is 49710 days and 23295 seconds, which is 06:28:15. Rounding removes the
    // small error a day fraction leaves once it is scaled back to seconds.
    const double lastSeconds = std::round(
        (*Read(InstallDateAnswer::OfCount(4'294'967'295u)) - DayCount(2106, 2, 7)) * 86400);
    EXPECT_EQ(lastSeconds, 6 * 3600 + 28 * 60 + 15);
}

}  // namespace
}  // namespace quillon
