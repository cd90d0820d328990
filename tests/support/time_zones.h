// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Time zones for tests of the time rule: a guard that puts the process in a zone for one test,
// and the zones with two install moments each, one in January and one in July, whose offsets
// differ from each other in every zone with daylight saving and from today's offset in any
// season. The C library and Qt's system zone both follow TZ once tzset() has run.
#pragma once

#include <time.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/environment_guard.h"

namespace quillon::test {

class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const std::string& zone) : environment_(std::in_place, "TZ", zone) {
        tzset();
    }
    ~TimeZoneGuard() {
        environment_.reset();
        tzset();
    }
    TimeZoneGuard(const TimeZoneGuard&) = delete;
    TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

private:
    std::optional<EnvironmentGuard> environment_;
};

// An install moment seen in a zone: the offset in force then, in minutes east of UTC as
// UtcOffsetSource counts them, the result box's date line for it with Spanish names, and its
// elapsed line on kSeenOn (local time), which for the July moments wraps a year.
struct ZoneMoment {
    const char* zone;
    std::uint32_t installCount;
    std::int32_t offsetMinutes;
    const char* dateLine;
    const char* elapsedLine;
};

// 2018-01-15 20:07:09 UTC and 2018-07-15 20:07:09 UTC: late enough in the UTC day that the
// zones east of Greenwich are on the next day already.
inline constexpr std::uint32_t kJanuary2018 = 1516046829;
inline constexpr std::uint32_t kJuly2018 = 1531685229;
// 2026-03-01 12:00:00 local time.
inline constexpr double kSeenOn = 46082.5;

inline const std::vector<ZoneMoment>& ZoneMoments() {
    static const std::vector<ZoneMoment> moments = {
        {"Europe/Madrid", kJanuary2018, 60, "15 enero 2018  09:07:09 pm",
         "8 a\xC3\xB1os, 1 meses, 14 d\xC3\xAD"
         "as"},
        {"Europe/Madrid", kJuly2018, 120, "15 julio 2018  10:07:09 pm",
         "7 a\xC3\xB1os, 7 meses, 14 d\xC3\xAD"
         "as"},
        // Summer time in January until Brazil dropped it in 2019: today's offset is -180.
        {"America/Sao_Paulo", kJanuary2018, -120, "15 enero 2018  06:07:09 pm",
         "8 a\xC3\xB1os, 1 meses, 14 d\xC3\xAD"
         "as"},
        {"America/Sao_Paulo", kJuly2018, -180, "15 julio 2018  05:07:09 pm",
         "7 a\xC3\xB1os, 7 meses, 14 d\xC3\xAD"
         "as"},
        // Daylight saving of half an hour.
        {"Australia/Lord_Howe", kJanuary2018, 660, "16 enero 2018  07:07:09 am",
         "8 a\xC3\xB1os, 1 meses, 13 d\xC3\xAD"
         "as"},
        {"Australia/Lord_Howe", kJuly2018, 630, "16 julio 2018  06:37:09 am",
         "7 a\xC3\xB1os, 7 meses, 13 d\xC3\xAD"
         "as"},
        {"Asia/Kathmandu", kJanuary2018, 345, "16 enero 2018  01:52:09 am",
         "8 a\xC3\xB1os, 1 meses, 13 d\xC3\xAD"
         "as"},
        {"Asia/Kathmandu", kJuly2018, 345, "16 julio 2018  01:52:09 am",
         "7 a\xC3\xB1os, 7 meses, 13 d\xC3\xAD"
         "as"},
        {"UTC", kJanuary2018, 0, "15 enero 2018  08:07:09 pm",
         "8 a\xC3\xB1os, 1 meses, 14 d\xC3\xAD"
         "as"},
        {"UTC", kJuly2018, 0, "15 julio 2018  08:07:09 pm",
         "7 a\xC3\xB1os, 7 meses, 14 d\xC3\xAD"
         "as"},
    };
    return moments;
}

// A readable name for a row: "Europe/Madrid, July".
inline std::string RowName(const ZoneMoment& m) {
    return std::string(m.zone) + (m.installCount == kJanuary2018 ? ", January" : ", July");
}

}  // namespace quillon::test
