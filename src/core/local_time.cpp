// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/local_time.h"

#include <cstdlib>

namespace quillon {

SerialDateTime ToLocalTime(SerialDateTime utc, const UtcOffsetSource& offsets) {
    const std::int64_t offset = offsets.MinutesEastAt(utc);
    if (offset == 0) return utc;
    const std::int64_t magnitude = std::llabs(offset);
    const SerialDateTime shift =
        EncodeTime(static_cast<int>(magnitude / 60), static_cast<int>(magnitude % 60), 0, 0);
    return offset > 0 ? utc + shift : utc - shift;
}

}  // namespace quillon
