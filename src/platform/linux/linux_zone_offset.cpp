// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <ctime>

#include "platform/zone_offset.h"

namespace quillon {

std::int32_t SystemZoneOffsetSeconds(std::int64_t secondsSinceEpoch) {
    // localtime_r need not look at TZ again once it has been read.
    ::tzset();
    const auto moment = static_cast<std::time_t>(secondsSinceEpoch);
    struct tm local {};
    if (::localtime_r(&moment, &local) == nullptr) return 0;
    return static_cast<std::int32_t>(local.tm_gmtoff);
}

}  // namespace quillon
