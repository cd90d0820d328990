// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system_time.h"

#include <QDateTime>

#include "platform/zone_offset.h"

namespace quillon {

std::int32_t SystemUtcOffset::MinutesEastAt(SerialDateTime utc) const {
    return SystemZoneOffsetSeconds(SecondsSinceEpochOf(utc)) / 60;
}

SerialDateTime SystemClock::Now() const {
    const std::int64_t utcMs = QDateTime::currentMSecsSinceEpoch();
    // The same zone as the install moment's, so that both are on one clock.
    return LocalDateTimeOfUtcMilliseconds(utcMs, SystemZoneOffsetSeconds(FloorDiv(utcMs, 1000)));
}

}  // namespace quillon
