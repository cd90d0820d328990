// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The install moment and "now" in one time zone, the one `date` uses: for each TZ (IANA
// names, POSIX strings, an invalid one, none) the offsets the program converts with are the
// ones `date` prints for the same moments.
#include <gtest/gtest.h>

#include <QDateTime>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "core/local_time.h"
#include "platform/system_time.h"
#include "support/environment_guard.h"

namespace quillon {
namespace {

struct ZoneCase {
    const char* name;
    std::optional<std::string> tz;
    friend void PrintTo(const ZoneCase& c, std::ostream* os) {
        *os << (c.tz ? "TZ=" + *c.tz : std::string("no TZ"));
    }
};

// Quotes a value for the shell, single quotes and all.
std::string Quoted(const std::string& value) {
    std::string quoted = "'";
    for (const char c : value) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// What `date` prints for the moment in the zone: %z as minutes east of UTC.
int DateOffsetMinutes(const std::optional<std::string>& tz, std::optional<long long> moment) {
    std::string command = "env -u TZ ";
    if (tz) command += "TZ=" + Quoted(*tz) + " ";
    command += "date ";
    if (moment) command += "-d @" + std::to_string(*moment) + " ";
    command += "+%z";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return 99999;
    char text[16] = {};
    const bool read = std::fgets(text, sizeof text, pipe) != nullptr;
    ::pclose(pipe);
    if (!read || (text[0] != '+' && text[0] != '-')) return 99999;
    const int hhmm = std::stoi(text + 1);
    return (text[0] == '-' ? -1 : 1) * (hhmm / 100 * 60 + hhmm % 100);
}

class OneZone : public testing::TestWithParam<ZoneCase> {};

TEST_P(OneZone, InstallMomentsAreInTheZoneDateUses) {
    const test::EnvironmentGuard guard("TZ", GetParam().tz);
    const SystemUtcOffset offsets;
    // 2010-05-08 06:15:54 and 2025-06-24 14:37:40 (summer), 2024-12-31 23:59:59 (winter),
    // 2038-01-19 03:14:08 (2^31) and 2106-02-07 06:28:15 (the last unsigned 32-bit count).
    for (const long long moment :
         {1273299354LL, 1750775860LL, 1735689599LL, 2147483648LL, 4294967295LL}) {
        const SerialDateTime utc = kUnixEpochDateTime + static_cast<double>(moment) / 86400.0;
        EXPECT_EQ(offsets.MinutesEastAt(utc), DateOffsetMinutes(GetParam().tz, moment))
            << "at " << moment;
    }
}

TEST_P(OneZone, NowIsInTheSameZone) {
    const test::EnvironmentGuard guard("TZ", GetParam().tz);
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const SerialDateTime now = SystemClock().Now();
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    const int east = DateOffsetMinutes(GetParam().tz, std::nullopt);
    const auto local = [east](qint64 ms) {
        return kUnixEpochDateTime + static_cast<double>(ms + east * 60'000LL) / 86'400'000.0;
    };
    const double slack = 1.0 / 86'400'000.0;
    EXPECT_GE(now, local(before) - slack);
    EXPECT_LE(now, local(after) + slack);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, OneZone,
    testing::Values(ZoneCase{"NoTZ", std::nullopt}, ZoneCase{"Empty", ""}, ZoneCase{"UTC", "UTC"},
                    ZoneCase{"Madrid", "Europe/Madrid"}, ZoneCase{"ColonMadrid", ":Europe/Madrid"},
                    ZoneCase{"NewYork", "America/New_York"}, ZoneCase{"Kolkata", "Asia/Kolkata"},
                    ZoneCase{"LordHowe", "Australia/Lord_Howe"},
                    ZoneCase{"PosixUtcPlus10", "UTC+10"}, ZoneCase{"PosixUtcPlus3", "UTC+3"},
                    ZoneCase{"PosixUtcMinus10", "UTC-10"}, ZoneCase{"PosixGmtPlus3", "GMT+3"},
                    ZoneCase{"PosixEst5Edt", "EST5EDT"},
                    ZoneCase{"PosixQuotedHalfHour", "<+0330>-3:30"}, ZoneCase{"PosixJst", "JST-9"},
                    ZoneCase{"Invalid", "Invalid/Nowhere"}),
    [](const testing::TestParamInfo<ZoneCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quillon
