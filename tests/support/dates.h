// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Moments and regional settings the tests write out by hand: a local or UTC moment from its
// calendar date and time of day, and Spanish month names.
#pragma once

#include "core/datetime.h"
#include "core/regional_settings.h"

namespace quillon::test {

// The serial date-time of a calendar date and time of day.
inline SerialDateTime At(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0, double ms = 0) {
    return static_cast<double>(DayCount(y, m, d)) +
           (hh * 3'600'000.0 + mm * 60'000.0 + ss * 1000.0 + ms) / 86'400'000.0;
}

// Spanish month names, as a Spanish system spells them, and the given time separator.
inline RegionalSettings Spanish(char separator = ':') {
    return {{"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
             "octubre", "noviembre", "diciembre"},
            separator};
}

}  // namespace quillon::test
