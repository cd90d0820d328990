// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system_time.h"

#include <QDateTime>
#include <cmath>

#include "platform/zone_offset.h"

namespace quillon {

std::int32_t SystemUtcOffset::MinutesEastAt(SerialDateTime utc) const {
    const double ms =
        std::round((utc - kUnixEpochDateTime) * static_cast<double>(kMillisecondsPerDay));
    return SystemZoneOffsetSeconds(FloorDiv(static_cast<std::int64_t>(ms), 1000)) / 60;
}

SerialDateTime SystemClock::Now() const {
    // The same zone as the install moment's, so that both are on one clock.
    const std::int64_t utcMs = QDateTime::currentMSecsSinceEpoch();
    const std::int64_t localMs =
        utcMs + std::int64_t{SystemZoneOffsetSeconds(FloorDiv(utcMs, 1000))} / 60 * 60'000;
    const std::int64_t days = FloorDiv(localMs, kMillisecondsPerDay);
    return kUnixEpochDateTime + static_cast<double>(days) +
           static_cast<double>(localMs - days * kMillisecondsPerDay) /
               static_cast<double>(kMillisecondsPerDay);
}

}  // namespace quillon
