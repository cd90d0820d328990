// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Local time. An offset is minutes east of UTC, as ISO 8601 writes it: local time = UTC +
// offset (UTC-05:00 is -300, UTC+05:30 is +330). The system's zone sources give it in this
// sense; a Windows bias, which counts the other way, is turned round where it is read.
#pragma once

#include <cstdint>

#include "core/datetime.h"

namespace quillon {

class UtcOffsetSource {
public:
    virtual ~UtcOffsetSource() = default;
    // The offset that was (or will be) in force at the given UTC moment.
    virtual std::int32_t MinutesEastAt(SerialDateTime utc) const = 0;
};

class LocalClock {
public:
    virtual ~LocalClock() = default;
    // The current local date and time, with milliseconds.
    virtual SerialDateTime Now() const = 0;
};

// The whole seconds since 1970-01-01 00:00 UTC of a UTC moment, to the nearest millisecond
// first (floored, so a moment before 1970 falls in the second before).
std::int64_t SecondsSinceEpochOf(SerialDateTime utc);

// The local date and time of a UTC moment given in milliseconds since 1970, shifted by the
// offset in force then (seconds east of UTC), taken in whole minutes as offsets are counted.
SerialDateTime LocalDateTimeOfUtcMilliseconds(std::int64_t utcMs, std::int32_t offsetSecondsEast);

// The UTC moment shifted by the offset in force at that moment. An offset of 24 hours or
// more throws EncodeTime's conversion error for those hours and minutes.
SerialDateTime ToLocalTime(SerialDateTime utc, const UtcOffsetSource& offsets);

}  // namespace quillon
