// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/local_time.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/error.h"

namespace quillon {
namespace {

// An offset source that answers through a given function, so a test can vary the offset by moment
// or record what was asked. The function must not be empty, or calling it throws.
class FunctionOffset : public UtcOffsetSource {
public:
    explicit FunctionOffset(std::function<std::int32_t(SerialDateTime)> f) : f_(std::move(f)) {}
    std::int32_t MinutesEastAt(SerialDateTime utc) const override { return f_(utc); }

private:
    std::function<std::int32_t(SerialDateTime)> f_;
};

// The same offset at any moment, in minutes east of UTC: negative to the west, and added to UTC to
// get local time.
FunctionOffset Fixed(std::int32_t minutes) {
    return FunctionOffset([minutes](SerialDateTime) { return minutes; });
}

constexpr double kMinute = 1.0 / 1440;

TEST(ToLocalTime, FixedOffsets) {
    struct Case {
        std::int32_t offset;
        double shiftMinutes;  // local - UTC
    };
    const Case cases[] = {
        {-300, -300},                // UTC-05:00
        {330, 330},                  // UTC+05:30
        {60, 60},                    // UTC+01:00
        {0, 0},         {765, 765},  // UTC+12:45
        {-1439, -1439},              // just under a day
    };
    const double utc = 43831.0;  // 2020-01-01 00:00:00 UTC
    for (const Case& c : cases) {
        // The tolerance of 1e-9 days is under a tenth of a millisecond.
        EXPECT_NEAR(ToLocalTime(utc, Fixed(c.offset)), utc + c.shiftMinutes * kMinute, 1e-9)
            << c.offset;
    }
    EXPECT_NEAR(ToLocalTime(utc, Fixed(-300)), 43830.7916667, 1e-7);  // 2019-12-31 19:00
    EXPECT_EQ(ToLocalTime(utc, Fixed(0)), utc);                       // untouched, not just close
}

// The size of the offset is split into hours and minutes and must be a valid time of day, so 1439
// minutes (23:59) is the most allowed. -1530 is reported as 25:30, without its sign.
TEST(ToLocalTime, OffsetOfADayOrMoreIsAnInvalidTime) {
    struct Case {
        std::int32_t offset;
        const char* message;
    };
    const Case cases[] = {
        {-1440, "24:0:0.0 is not a valid time specification"},
        {1440, "24:0:0.0 is not a valid time specification"},
        {-1530, "25:30:0.0 is not a valid time specification"},
    };
    for (const Case& c : cases) {
        try {
            ToLocalTime(43831.0, Fixed(c.offset));
            // Fails the row when no error was thrown.
            ADD_FAILURE() << c.offset;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// The offset must be the one at the installation, not the one at the time of display: a January
// install keeps its winter hour even when looked at in summer.
TEST(ToLocalTime, UsesTheOffsetInForceAtTheConvertedMoment) {
    // A zone on UTC in winter and UTC+01:00 in summer.
    const double july1 = static_cast<double>(DayCount(2024, 7, 1));
    // Summer runs 90 days to each side of July 1, the first day included and the last one not.
    const FunctionOffset zone(
        [july1](SerialDateTime utc) { return utc >= july1 - 90 && utc < july1 + 90 ? 60 : 0; });
    const double januaryInstall = DayCount(2024, 1, 15) + 10.0 / 24;      // 10:00 UTC
    EXPECT_DOUBLE_EQ(ToLocalTime(januaryInstall, zone), januaryInstall);  // shows 10:00
    const double julyInstall = july1 + 10.0 / 24;
    EXPECT_NEAR(ToLocalTime(julyInstall, zone), julyInstall + 60 * kMinute, 1e-9);  // 11:00
}

TEST(ToLocalTime, AsksTheSourceAboutTheMomentItConverts) {
    // No moment in this test is -1, so the value still being there means the source was not asked.
    double asked = -1;
    const FunctionOffset spy([&asked](SerialDateTime utc) {
        asked = utc;
        return 0;
    });
    ToLocalTime(40000.25, spy);
    // 40000.25 is exact in binary, so plain equality shows that the time of day reached the source
    // along with the day.
    EXPECT_EQ(asked, 40000.25);
}

}  // namespace
}  // namespace quillon
