// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/system_time.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>

namespace quillon {

std::int32_t SystemUtcOffset::OffsetMinutesAt(SerialDateTime utc) const {
    const double ms =
        std::round((utc - kUnixEpochDateTime) * static_cast<double>(kMillisecondsPerDay));
    const QDateTime moment =
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), QTimeZone::utc());
    // Qt counts seconds east of Greenwich; the program counts minutes west.
    return -QTimeZone::systemTimeZone().offsetFromUtc(moment) / 60;
}

SerialDateTime SystemClock::Now() const {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    return static_cast<double>(DayCount(d.year(), d.month(), d.day())) +
           static_cast<double>(now.time().msecsSinceStartOfDay()) /
               static_cast<double>(kMillisecondsPerDay);
}

}  // namespace quillon
