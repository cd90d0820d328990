// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what Windows itself says of its time zone, for the command line test to hold the
// program's offsets to: "bias standard daylight" in minutes west of UTC, as
// GetTimeZoneInformation gives them (local time = UTC - (bias + standard or daylight)).

#include <windows.h>

#include <cstdio>

int main() {
    TIME_ZONE_INFORMATION zone{};
    if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return 1;
    std::printf("%ld %ld %ld\n", zone.Bias, zone.StandardBias, zone.DaylightBias);
    return 0;
}
