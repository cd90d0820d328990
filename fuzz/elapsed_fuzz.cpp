// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The elapsed breakdown of any pair of moments (two doubles, any bit patterns): months 0 to 11
// and days 0 to 30; the earlier date plus the years and months (a day past the month's end
// running into the next) plus the days is the later date; the reversed pair gives the same
// counts negated. Input: a byte (bit 0: two day counts of 4 bytes each with a fraction byte,
// else two doubles of 8 bytes).
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/elapsed.h"
#include "support/check.h"
#include "support/fuzz_input.h"

namespace {

std::string Shown(double a, double b) {
    char text[96];
    std::snprintf(text, sizeof text, "%.17g and %.17g", a, b);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillon;
    fuzz::FuzzInput in(data, size);
    double a, b;
    if (in.byte() & 1) {
        a = static_cast<std::int32_t>(in.u32()) + in.byte() / 256.0;
        b = static_cast<std::int32_t>(in.u32()) + in.byte() / 256.0;
    } else {
        a = in.f64();
        b = in.f64();
    }
    const std::string shown = Shown(a, b);

    const ElapsedParts p = ElapsedBetween(a, b);
    const ElapsedParts reversed = ElapsedBetween(b, a);
    FUZZ_CHECK(
        reversed.years == -p.years && reversed.months == -p.months && reversed.days == -p.days,
        shown);
    (void)ElapsedText(a, b);

    CalendarDate earlier = DecodeDate(a);
    CalendarDate later = DecodeDate(b);
    ElapsedParts forward = p;
    if (later < earlier) {
        std::swap(earlier, later);
        forward = reversed;
    }
    FUZZ_CHECK(forward.years >= 0 && forward.months >= 0 && forward.months <= 11 &&
                   forward.days >= 0 && forward.days <= 30,
               shown + ": " + std::to_string(forward.years) + " " + std::to_string(forward.months) +
                   " " + std::to_string(forward.days));
    std::int64_t year = std::int64_t{earlier.year} + forward.years;
    std::int64_t month = earlier.month + forward.months;
    if (month > 12) {
        month -= 12;
        ++year;
    }
    // Within the years an int holds, where DayCount can be asked.
    if (year > -2'000'000'000 && year < 2'000'000'000) {
        const std::int64_t reached = DayCount(static_cast<int>(year), static_cast<int>(month), 1) +
                                     (earlier.day - 1) + forward.days;
        FUZZ_CHECK(reached == DayCount(later.year, later.month, later.day),
                   shown + ": " + std::to_string(forward.years) + " " +
                       std::to_string(forward.months) + " " + std::to_string(forward.days));
    }
    return 0;
}
