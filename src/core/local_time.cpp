// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/local_time.h"

#include <cmath>
#include <cstdlib>

namespace quillon {

// Converts between moments in days, counts since 1970 and local time. Rounding to milliseconds
// before the floor keeps a whole second that the double holds slightly low out of the second
// before.
std::int64_t SecondsSinceEpochOf(SerialDateTime utc) {
    const double ms =
        std::round((utc - kUnixEpochDateTime) * static_cast<double>(kMillisecondsPerDay));
    return FloorDiv(static_cast<std::int64_t>(ms), 1000);
}

SerialDateTime LocalDateTimeOfUtcMilliseconds(std::int64_t utcMs, std::int32_t offsetSecondsEast) {
    // The integer division drops odd seconds towards zero: 3630 becomes 60 minutes.
    const std::int64_t localMs = utcMs + std::int64_t{offsetSecondsEast} / 60 * 60'000;
    // Flooring keeps the time of day from going negative when the moment lies before 1970.
    const std::int64_t days = FloorDiv(localMs, kMillisecondsPerDay);
    return kUnixEpochDateTime + static_cast<double>(days) +
           static_cast<double>(localMs - days * kMillisecondsPerDay) /
               static_cast<double>(kMillisecondsPerDay);
}

SerialDateTime ToLocalTime(SerialDateTime utc, const UtcOffsetSource& offsets) {
    const std::int64_t offset = offsets.MinutesEastAt(utc);
    if (offset == 0) return utc;
    // EncodeTime refuses negative parts, so the sign is applied afterwards: -330 subtracts 5:30.
    const std::int64_t magnitude = std::llabs(offset);
    const SerialDateTime shift =
        EncodeTime(static_cast<int>(magnitude / 60), static_cast<int>(magnitude % 60), 0, 0);
    return offset > 0 ? utc + shift : utc - shift;
}

}  // namespace quillon
