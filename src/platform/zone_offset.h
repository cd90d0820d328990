// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The one time zone the program converts moments with, the install moment and "now" alike.
// On Linux it is the C library's (what `date` shows: IANA names, POSIX strings such as
// "UTC+10" ten hours behind, an invalid TZ as UTC, no TZ as /etc/localtime); on Windows the
// zone of the system's settings, as Windows itself converts that moment with the rules of its
// year.
#pragma once

#include <cstdint>

namespace quillon {

// Seconds east of UTC in force at the moment, given in seconds since 1970-01-01 00:00 UTC;
// daylight saving of that date included. Linux reads TZ afresh (tzset) and Windows its
// settings at each call, so a change is seen at once.
std::int32_t SystemZoneOffsetSeconds(std::int64_t secondsSinceEpoch);

}  // namespace quillon
