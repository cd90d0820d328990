// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDateTime>
#include <QTimeZone>

#include "platform/zone_offset.h"

namespace quillon {

// The zone of the system's settings, with the rules of each year the registry keeps. The C
// runtime's own local time would read a TZ variable (Wine hands the Unix one over) in its
// own POSIX-only way, so it is not asked.
std::int32_t SystemZoneOffsetSeconds(std::int64_t secondsSinceEpoch) {
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, QTimeZone::utc());
    return QTimeZone::systemTimeZone().offsetFromUtc(moment);
}

}  // namespace quillon
