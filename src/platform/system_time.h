// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The system's clock and time zone. Both moments of a result, the install moment and "now",
// are converted by the one zone of platform/zone_offset.h.
#pragma once

#include "core/local_time.h"

namespace quillon {

// The offset of the system's time zone at the given moment, daylight saving of that date
// included.
class SystemUtcOffset : public UtcOffsetSource {
public:
    std::int32_t MinutesEastAt(SerialDateTime utc) const override;
};

class SystemClock : public LocalClock {
public:
    SerialDateTime Now() const override;
};

}  // namespace quillon
