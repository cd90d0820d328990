// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Each way to a moment's offset: the newest zone function answers when it is there, each
// fallback when the newer ones are missing or fail, and every way gives the same offsets.
// Where the system lacks the newest (Wine 8), a stand-in on the year's rules takes its place. Run
// with TZ=Europe/Madrid, whose rules have not changed since 1996, so that today's rules are right
// for 2010 too.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "platform/windows/windows_time.h"

namespace quillon {
namespace {

int exCalls = 0;
int yearCalls = 0;
const ZoneLookups kSystem = SystemZoneLookups();

BOOL WINAPI CountedEx(const DYNAMIC_TIME_ZONE_INFORMATION* zone, const SYSTEMTIME* utc,
                      LPSYSTEMTIME local) {
    ++exCalls;
    if (kSystem.toLocalTimeEx != nullptr) return kSystem.toLocalTimeEx(zone, utc, local);
    // Wine 8 lacks it: the same zone's rules of the moment's year stand in.
    TIME_ZONE_INFORMATION year{};
    return kSystem.zoneForYear(utc->wYear, nullptr, &year) &&
           SystemTimeToTzSpecificLocalTime(&year, utc, local);
}
BOOL WINAPI FailingEx(const DYNAMIC_TIME_ZONE_INFORMATION*, const SYSTEMTIME*, LPSYSTEMTIME) {
    ++exCalls;
    return FALSE;
}
BOOL WINAPI CountedYear(USHORT year, PDYNAMIC_TIME_ZONE_INFORMATION zone,
                        LPTIME_ZONE_INFORMATION info) {
    ++yearCalls;
    return kSystem.zoneForYear(year, zone, info);
}
BOOL WINAPI FailingYear(USHORT, PDYNAMIC_TIME_ZONE_INFORMATION, LPTIME_ZONE_INFORMATION) {
    ++yearCalls;
    return FALSE;
}

TEST(ZoneOffsetSecondsWith, EachFallbackGivesTheSameOffsets) {
    char tz[64] = {};
    ASSERT_GT(GetEnvironmentVariableA("TZ", tz, sizeof tz), 0u) << "run with TZ=Europe/Madrid";
    ASSERT_EQ(std::string(tz), "Europe/Madrid");
    ASSERT_NE(kSystem.zoneForYear, nullptr);
    struct Moment {
        std::int64_t seconds;
        std::int32_t offset;
    };
    const Moment moments[] = {
        {1263556800, 3600},  // 2010-01-15 12:00 UTC
        {1279195200, 7200},  // 2010-07-15 12:00 UTC
        {1273299354, 7200},  // 2010-05-08 06:15:54 UTC, Wine's own install moment
        {1736942400, 3600},  // 2025-01-15 12:00 UTC
        {1752580800, 7200},  // 2025-07-15 12:00 UTC
    };
    const int n = static_cast<int>(std::size(moments));
    struct Way {
        const char* name;
        ZoneLookups lookups;
        int exCalls;    // per moment
        int yearCalls;  // per moment
    };
    const Way ways[] = {
        {"the newest answers", {CountedEx, CountedYear}, 1, 0},
        {"the newest fails: the year's rules", {FailingEx, CountedYear}, 1, 1},
        {"no newest: the year's rules", {nullptr, CountedYear}, 0, 1},
        {"the year's rules fail: today's", {nullptr, FailingYear}, 0, 1},
        {"neither: today's rules", {nullptr, nullptr}, 0, 0},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        exCalls = 0;
        yearCalls = 0;
        for (const Moment& m : moments) {
            EXPECT_EQ(ZoneOffsetSecondsWith(way.lookups, m.seconds), m.offset) << m.seconds;
        }
        EXPECT_EQ(exCalls, way.exCalls * n);
        EXPECT_EQ(yearCalls, way.yearCalls * n);
    }
}

}  // namespace
}  // namespace quillon
