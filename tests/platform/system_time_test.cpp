// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The system's time zone and clock in zones with and without daylight saving: an install
// moment takes the offset in force at that moment, not today's, and the clock tells local
// time. The C library's reading of the same zone is the yardstick.
#include "platform/system_time.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cctype>
#include <set>

#include "core/install_date.h"
#include "support/dates.h"
#include "support/environment_guard.h"
#include "support/time_zones.h"

namespace quillon {
namespace {

using test::TimeZoneGuard;
using test::ZoneMoment;

// The C library's offset at a moment, in minutes east of UTC.
std::int32_t LibcOffsetMinutes(time_t moment) {
    tm local{};
    localtime_r(&moment, &local);
    return static_cast<std::int32_t>(local.tm_gmtoff / 60);
}

// The C library's local time of a moment.
SerialDateTime LibcLocal(time_t moment) {
    tm local{};
    localtime_r(&moment, &local);
    return test::At(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min, local.tm_sec);
}

std::string TestName(const testing::TestParamInfo<ZoneMoment>& info) {
    std::string name = test::RowName(info.param);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class SystemUtcOffsetTest : public testing::TestWithParam<ZoneMoment> {};

TEST_P(SystemUtcOffsetTest, IsTheOffsetInForceAtTheMoment) {
    const ZoneMoment& m = GetParam();
    const TimeZoneGuard zone(m.zone);
    // Without the zone's data the C library falls back to UTC, and the row would prove nothing.
    ASSERT_EQ(LibcOffsetMinutes(m.installCount), m.offsetMinutes)
        << m.zone << " unknown to the C library: run ./scripts/setup-debian.sh test (tzdata)";
    EXPECT_EQ(SystemUtcOffset().MinutesEastAt(InstallCountToDateTime(m.installCount)),
              m.offsetMinutes);
    // Today's offset, too, is the zone's.
    const time_t now = time(nullptr);
    EXPECT_EQ(
        SystemUtcOffset().MinutesEastAt(InstallCountToDateTime(static_cast<std::uint32_t>(now))),
        LibcOffsetMinutes(now));
}

INSTANTIATE_TEST_SUITE_P(Zones, SystemUtcOffsetTest, testing::ValuesIn(test::ZoneMoments()),
                         TestName);

// A TZ set with no tzset() of the caller's is seen at the next reading: the zone source
// reads TZ afresh itself (localtime_r need not). Each zone is set on top of the one before,
// and none is the zone the test started in.
TEST(SystemUtcOffsetTest, SeesATzSetWithoutTzset) {
    const TimeZoneGuard start("UTC");
    // 2020-01-15 12:00:00 UTC: standard time in both hemispheres' zones below.
    const SerialDateTime moment = InstallCountToDateTime(1579089600);
    struct Row {
        const char* zone;
        std::int32_t minutesEast;
    };
    const Row rows[] = {{"Asia/Tokyo", 540},
                        {"America/New_York", -300},
                        {"Asia/Kolkata", 330},
                        {"UTC+10", -600},
                        {"Europe/Madrid", 60}};
    test::EnvironmentGuard tz;
    for (const Row& row : rows) {
        tz.Set("TZ", row.zone);  // no tzset() here
        EXPECT_EQ(SystemUtcOffset().MinutesEastAt(moment), row.minutesEast) << row.zone;
    }
}

TEST(SystemClockTest, TellsLocalTimeInEveryZone) {
    std::set<std::string> zones;
    for (const ZoneMoment& m : test::ZoneMoments()) zones.insert(m.zone);
    for (const std::string& name : zones) {
        const TimeZoneGuard zone(name);
        const time_t before = time(nullptr);
        const SerialDateTime now = SystemClock().Now();
        const time_t after = time(nullptr);
        // Whole seconds from the C library: the clock's milliseconds fall inside the span.
        EXPECT_GE(now, LibcLocal(before)) << name;
        EXPECT_LT(now, LibcLocal(after) + 1.0 / 86'400) << name;
    }
}

}  // namespace
}  // namespace quillon
