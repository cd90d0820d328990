// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock and the time zone from Windows itself. The offset of a moment is what Windows
// gives for that moment with the rules of its year (the registry's dynamic daylight-time
// data), so a moment of 2010 keeps 2010's offset after a zone changed its rules. The C run
// time is not asked: it would read a TZ variable (Wine hands the Unix one over) in its own
// POSIX-only way.

#include "platform/windows/windows_time.h"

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

// The local time of the UTC moment in the zone of the system's settings, with the rules of
// the moment's year.
bool ToLocal(const ZoneLookups& lookups, const SYSTEMTIME& utc, SYSTEMTIME& local) {
    if (lookups.toLocalTimeEx != nullptr) {
        DYNAMIC_TIME_ZONE_INFORMATION zone{};
        if (GetDynamicTimeZoneInformation(&zone) != TIME_ZONE_ID_INVALID &&
            lookups.toLocalTimeEx(&zone, &utc, &local))
            return true;
    }
    if (lookups.zoneForYear != nullptr) {
        TIME_ZONE_INFORMATION year{};
        if (lookups.zoneForYear(utc.wYear, nullptr, &year) &&
            SystemTimeToTzSpecificLocalTime(&year, &utc, &local))
            return true;
    }
    // The first Vista: today's rules for every year.
    return SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) != 0;
}

// Windows 7 and later export both from kernel32; Wine 8 has only the year's rules there (its
// kernelbase's SystemTimeToTzSpecificLocalTimeEx is a stub that ends the process).
template <typename Function>
Function Kernel32(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

}  // namespace

ZoneLookups SystemZoneLookups() {
    ZoneLookups lookups;
    lookups.toLocalTimeEx = Kernel32<ToLocalTimeEx>("SystemTimeToTzSpecificLocalTimeEx");
    lookups.zoneForYear = Kernel32<ZoneForYear>("GetTimeZoneInformationForYear");
    return lookups;
}

std::int32_t ZoneOffsetSecondsWith(const ZoneLookups& lookups, std::int64_t secondsSinceEpoch) {
    const FILETIME utcFile = FileTimeOf(secondsSinceEpoch * kIntervalsPerSecond + kEpochIntervals);
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    FILETIME localFile{};
    if (!FileTimeToSystemTime(&utcFile, &utc) || !ToLocal(lookups, utc, local) ||
        !SystemTimeToFileTime(&local, &localFile))
        return 0;
    return static_cast<std::int32_t>(
        FloorDiv(IntervalsOf(localFile) - IntervalsOf(utcFile), kIntervalsPerSecond));
}

std::int32_t SystemZoneOffsetSeconds(std::int64_t secondsSinceEpoch) {
    static const ZoneLookups lookups = SystemZoneLookups();
    return ZoneOffsetSecondsWith(lookups, secondsSinceEpoch);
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
