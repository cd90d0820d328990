// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The offset of a moment from the zone functions Windows has: each newer one gives the
// moment's own year's rules, and each is looked up, since the first Vista has neither. Handed
// in, so that each fallback can be tried on a system that has them all.
#pragma once

#include <windows.h>

#include <cstdint>

namespace quillon {

using ToLocalTimeEx = BOOL(WINAPI*)(const DYNAMIC_TIME_ZONE_INFORMATION*, const SYSTEMTIME*,
                                    LPSYSTEMTIME);
using ZoneForYear = BOOL(WINAPI*)(USHORT, PDYNAMIC_TIME_ZONE_INFORMATION, LPTIME_ZONE_INFORMATION);

// Either may be null: the system lacks it.
struct ZoneLookups {
    ToLocalTimeEx toLocalTimeEx = nullptr;  // SystemTimeToTzSpecificLocalTimeEx, Windows 7
    ZoneForYear zoneForYear = nullptr;      // GetTimeZoneInformationForYear, Vista SP1
};

// kernel32's, as this system has them.
ZoneLookups SystemZoneLookups();

// The offset east of UTC in seconds of the zone of the system's settings at the moment, from
// the newest of the lookups that answers, else with today's rules for every year; 0 when
// Windows cannot tell.
std::int32_t ZoneOffsetSecondsWith(const ZoneLookups& lookups, std::int64_t secondsSinceEpoch);

}  // namespace quillon
