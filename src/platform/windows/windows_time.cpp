// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock and the time zone from Windows itself. The offset of a moment is what Windows
// gives for that moment with the rules of its year (the registry's dynamic daylight-time
// data), so a moment of 2010 keeps 2010's offset after a zone changed its rules. The C run
// time is not asked: it would read a TZ variable (Wine hands the Unix one over) in its own
// POSIX-only way.

#include <windows.h>

#include "platform/system_time.h"
#include "platform/zone_offset.h"

namespace quillon {

namespace {

// 100-nanosecond intervals from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kEpochIntervals = 116'444'736'000'000'000;
constexpr std::int64_t kIntervalsPerSecond = 10'000'000;

std::int64_t IntervalsOf(const FILETIME& time) {
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<std::int64_t>(value.QuadPart);
}

FILETIME FileTimeOf(std::int64_t intervals) {
    ULARGE_INTEGER value;
    value.QuadPart = static_cast<ULONGLONG>(intervals);
    return FILETIME{value.LowPart, value.HighPart};
}

// Newer than Vista's first release (SystemTimeToTzSpecificLocalTimeEx Windows 7,
// GetTimeZoneInformationForYear Vista SP1), so looked up rather than imported.
using ToLocalTimeEx = BOOL(WINAPI*)(const DYNAMIC_TIME_ZONE_INFORMATION*, const SYSTEMTIME*,
                                    LPSYSTEMTIME);
using ZoneForYear = BOOL(WINAPI*)(USHORT, PDYNAMIC_TIME_ZONE_INFORMATION, LPTIME_ZONE_INFORMATION);

template <typename Function>
Function Kernel32(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

// The local time of the UTC moment in the zone of the system's settings, with the rules of
// the moment's year.
bool ToLocal(const SYSTEMTIME& utc, SYSTEMTIME& local) {
    static const auto toLocalEx = Kernel32<ToLocalTimeEx>("SystemTimeToTzSpecificLocalTimeEx");
    static const auto zoneForYear = Kernel32<ZoneForYear>("GetTimeZoneInformationForYear");
    if (toLocalEx != nullptr) {
        DYNAMIC_TIME_ZONE_INFORMATION zone{};
        if (GetDynamicTimeZoneInformation(&zone) != TIME_ZONE_ID_INVALID &&
            toLocalEx(&zone, &utc, &local))
            return true;
    }
    if (zoneForYear != nullptr) {
        TIME_ZONE_INFORMATION year{};
        if (zoneForYear(utc.wYear, nullptr, &year) &&
            SystemTimeToTzSpecificLocalTime(&year, &utc, &local))
            return true;
    }
    // The first Vista: today's rules for every year.
    return SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) != 0;
}

}  // namespace

std::int32_t SystemZoneOffsetSeconds(std::int64_t secondsSinceEpoch) {
    const FILETIME utcFile = FileTimeOf(secondsSinceEpoch * kIntervalsPerSecond + kEpochIntervals);
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    FILETIME localFile{};
    if (!FileTimeToSystemTime(&utcFile, &utc) || !ToLocal(utc, local) ||
        !SystemTimeToFileTime(&local, &localFile))
        return 0;
    return static_cast<std::int32_t>(
        FloorDiv(IntervalsOf(localFile) - IntervalsOf(utcFile), kIntervalsPerSecond));
}

std::int32_t SystemUtcOffset::MinutesEastAt(SerialDateTime utc) const {
    return SystemZoneOffsetSeconds(SecondsSinceEpochOf(utc)) / 60;
}

SerialDateTime SystemClock::Now() const {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const std::int64_t utcMs = (IntervalsOf(now) - kEpochIntervals) / 10'000;
    // The same zone as the install moment's, so that both are on one clock.
    return LocalDateTimeOfUtcMilliseconds(utcMs, SystemZoneOffsetSeconds(FloorDiv(utcMs, 1000)));
}

}  // namespace quillon
