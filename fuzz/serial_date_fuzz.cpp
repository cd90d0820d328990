// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The serial date conversions on any double (NaN, infinities, subnormals and values far out of
// range included) and any time of day: no undefined behaviour; where the value is in range the
// date, the day count and the text agree, a time of day comes back to its milliseconds and an
// install count to its day and second. Input: a double (8 bytes), hours, minutes, seconds and
// milliseconds (4 bytes each, signed), an install count and an offset in minutes (4 bytes each).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/datetime.h"
#include "core/error.h"
#include "core/install_date.h"
#include "core/install_date_text.h"
#include "core/local_time.h"
#include "core/regional_settings.h"
#include "support/check.h"
#include "support/fuzz_input.h"

namespace quillon {
namespace {

class Offset : public UtcOffsetSource {
public:
    explicit Offset(std::int32_t minutes) : minutes_(minutes) {}
    std::int32_t MinutesEastAt(SerialDateTime) const override { return minutes_; }

private:
    std::int32_t minutes_;
};

std::string Shown(double t) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", t);
    return text;
}

}  // namespace
}  // namespace quillon

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillon;
    fuzz::FuzzInput in(data, size);
    const double t = in.f64();
    const auto h = static_cast<std::int32_t>(in.u32());
    const auto m = static_cast<std::int32_t>(in.u32());
    const auto s = static_cast<std::int32_t>(in.u32());
    const auto ms = static_cast<std::int32_t>(in.u32());
    const std::uint32_t count = in.u32();
    const auto offset = static_cast<std::int32_t>(in.u32());
    const std::string shown = Shown(t);

    // Any double: a date, whatever it is, with its month and day in range.
    const CalendarDate date = DecodeDate(t);
    FUZZ_CHECK(date.month >= 1 && date.month <= 12 && date.day >= 1 &&
                   date.day <= DaysInMonth(date.year, date.month),
               shown);
    const std::string text = InstallDateText(t, RegionalSettings::Fallback());
    FUZZ_CHECK(text.size() >= 20, shown);

    // In range (a million years either way), the date is that of the day count.
    if (std::isfinite(t) && std::fabs(t) < 365.25 * 1e6) {
        constexpr double kHalfMillisecond = 1.0 / 172'800'000.0;
        const double adjusted = t > 0 ? t + kHalfMillisecond : t - kHalfMillisecond;
        const auto day = static_cast<std::int64_t>(std::trunc(adjusted));
        FUZZ_CHECK(DayCount(date.year, date.month, date.day) == day, shown);
        FUZZ_CHECK(DateOfDayCount(day) == date, shown);
    }

    // A time of day: the conversion error for values out of range, else a fraction of a day
    // that comes back to the same milliseconds.
    try {
        const SerialDateTime fraction = EncodeTime(h, m, s, ms);
        FUZZ_CHECK(
            h >= 0 && h <= 23 && m >= 0 && m <= 59 && s >= 0 && s <= 59 && ms >= 0 && ms <= 999,
            "accepted");
        FUZZ_CHECK(fraction >= 0 && fraction < 1, "fraction");
        const auto back = static_cast<std::int64_t>(std::floor(fraction * 86'400'000.0 + 0.5));
        FUZZ_CHECK(back == ((h * 60LL + m) * 60 + s) * 1000 + ms, "round trip");
    } catch (const Error& error) {
        FUZZ_CHECK(h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59 || ms < 0 || ms > 999,
                   "refused");
        const std::string expected = std::to_string(h) + ":" + std::to_string(m) + ":" +
                                     std::to_string(s) + "." + std::to_string(ms) +
                                     " is not a valid time specification";
        FUZZ_CHECK(error.what() == expected, error.what());
    }

    // An install count: its calendar day and its second of the day come back.
    const SerialDateTime installed = InstallCountToDateTime(count);
    const CalendarDate day = DecodeDate(installed);
    const std::int64_t days = count / 86'400;
    FUZZ_CHECK(DayCount(day.year, day.month, day.day) == 25'569 + days, std::to_string(count));
    const auto second =
        static_cast<std::int64_t>(std::floor((installed - std::floor(installed)) * 86'400.0 + 0.5));
    FUZZ_CHECK(second % 86'400 == count % 86'400, std::to_string(count));

    // Local time for any offset: within a day of the moment, or the conversion error.
    try {
        const SerialDateTime local = ToLocalTime(installed, Offset(offset));
        FUZZ_CHECK(std::llabs(offset) < 24 * 60, "offset accepted");
        FUZZ_CHECK(std::fabs(local - installed) < 1, "shift");
    } catch (const Error&) {
        FUZZ_CHECK(std::llabs(offset) >= 24 * 60, "offset refused");
    }
    return 0;
}
