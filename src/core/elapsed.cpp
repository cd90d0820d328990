// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/elapsed.h"

#include <tuple>

namespace quillon {

namespace {

// Splits the span between two calendar dates into years, months and days by subtracting field by
// field and borrowing where a field falls short. Breakdown needs its first date to be no later
// than its second; ElapsedBetween ensures that by swapping a reversed pair and negating the parts.
// ElapsedText only writes out what ElapsedBetween returns.
ElapsedParts Breakdown(const CalendarDate& e, const CalendarDate& l) {
    ElapsedParts p;
    p.years = l.year - e.year;
    if (e.month > l.month) --p.years;
    p.months = l.month >= e.month ? l.month - e.month : 12 - e.month + l.month;
    if (l.day < e.day) {
        --p.months;
        // In the same month the count has just dropped to -1, so a year is broken up: 2020-05-20
        // to 2021-05-10 becomes 0 years and 11 months, and April's 30 days turn -10 into 20.
        if (l.month == e.month) {
            --p.years;
            p.months = 11;
        }
    }
    p.days = l.day - e.day;

    // Borrow the month before the later date's month; when that is too short (1 March after
    // a 30th or 31st), keep borrowing one month further back.
    int borrowYear = l.year;
    int borrowMonth = l.month;
    bool firstBorrow = true;
    while (p.days < 0) {
        if (--borrowMonth == 0) {
            borrowMonth = 12;
            --borrowYear;
        }
        // The first borrowed month was already paid for above. From 31 January to 1 March 2023,
        // days go from -30 to -2 with February, then to 29 with January, which costs the one month
        // left.
        if (!firstBorrow) {
            if (p.months == 0) {
                p.months = 11;
                --p.years;
            } else {
                --p.months;
            }
        }
        firstBorrow = false;
        p.days += DaysInMonth(borrowYear, borrowMonth);
    }
    return p;
}

int NegatedUnlessZero(int v) { return v == 0 ? 0 : -v; }

}  // namespace

bool operator==(const ElapsedParts& a, const ElapsedParts& b) {
    return std::tie(a.years, a.months, a.days) == std::tie(b.years, b.months, b.days);
}

ElapsedParts ElapsedBetween(SerialDateTime earlier, SerialDateTime later) {
    const CalendarDate e = DecodeDate(earlier);
    const CalendarDate l = DecodeDate(later);
    if (l < e) {
        const ElapsedParts reversed = Breakdown(l, e);
        return {NegatedUnlessZero(reversed.years), NegatedUnlessZero(reversed.months),
                NegatedUnlessZero(reversed.days)};
    }
    return Breakdown(e, l);
}

std::string ElapsedText(SerialDateTime earlier, SerialDateTime later) {
    const ElapsedParts p = ElapsedBetween(earlier, later);
    // The last word is split because a hex escape swallows every hex digit after it, and its next
    // letter is an a.
    return std::to_string(p.years) + " a\xC3\xB1os, " + std::to_string(p.months) + " meses, " +
           std::to_string(p.days) +
           " d\xC3\xAD"
           "as";
}

}  // namespace quillon
