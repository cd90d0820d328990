/*
 * Turns an install moment into the six lines of the result box. FillResultText converts the UTC
 * moment to local time, has InstallDateText write it in the display pattern and takes the elapsed
 * time against the clock. The separator in that pattern comes from RegionalSettings; two parsers
 * here derive such a character, one cutting the setting out of a time format and the other
 * reducing a setting to one char. No state is kept between calls.
 */
#include "result_text.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "elapsed.h"

namespace quillon {

namespace {

// Decodes UTF-8 into code points; a malformed byte stands for itself as U+FFFD.
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The count of continuation bytes comes from the lead byte's high bits; -1 marks a byte
        // that cannot start a sequence, such as a stray continuation byte.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
        // bytes. C2 B7 gives 0x02, then 0x02 << 6 | 0x37 = 0xB7, the middle dot.
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh
            // and a valid character there is not lost.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

void AppendTwoDigits(std::string& out, int v) {
    out += static_cast<char>('0' + v / 10 % 10);
    out += static_cast<char>('0' + v % 10);
}

}  // namespace

RegionalSettings RegionalSettings::Fallback() {
    return {{"January", "February", "March", "April", "May", "June", "July", "August",
             "September", "October", "November", "December"},
            ':'};
}

char TimeSeparatorFromSetting(const std::string& setting) {
    const std::vector<char32_t> chars = CodePoints(setting);
    // The limit counts code points, not bytes, and includes spaces: a three-byte thin space counts
    // as one.
    if (chars.empty() || chars.size() > 3) return ':';
    for (char32_t c : chars) {
        if (c == U' ') continue;
        if (c < 0x80) return static_cast<char>(c);
        switch (c) {
            case 0x00A0:  // no-break space
            case 0x2002:  // en space
            case 0x2003:  // em space
            case 0x2009:  // thin space
            case 0x202F:  // narrow no-break space
                return ' ';
            case 0x00B7:  // middle dot
                return '.';
            case 0x2014:  // em dash
                return '-';
            case 0x2018:  // left single quotation mark
            case 0x2019:  // right single quotation mark
            case 0x02BC:  // modifier letter apostrophe
            case 0x2032:  // prime
                return '\'';
            default:
                return ':';
        }
    }
    return ':';
}

std::string TimeSeparatorSettingFromTimeFormat(const std::string& format) {
    const std::size_t hour = format.find_first_of("hH");
    if (hour == std::string::npos) return {};
    // When the format ends with its hour field this is npos, the loop does not run and the setting
    // stays empty, which TimeSeparatorFromSetting turns into ':'.
    std::size_t i = format.find_first_not_of("hH", hour);
    std::string setting;
    bool quoted = false;
    for (; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\'') {
            // A doubled apostrophe is one literal apostrophe, inside or outside quotes; a single
            // one only switches quoting. "HH'h'mm" therefore gives "h".
            if (i + 1 < format.size() && format[i + 1] == '\'') {
                setting += '\'';
                ++i;
            } else {
                quoted = !quoted;
            }
            continue;
        }
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter && !quoted) break;
        setting += c;
    }
    return setting;
}

std::string InstallDateText(TDateTime local, const RegionalSettings& regional) {
    // Round to the millisecond first, so 23:59:59.9996 is midnight of the next day.
    const double scaled = std::floor(local * static_cast<double>(kMillisecondsPerDay) + 0.5);
    constexpr double kLimit = 9e15;  // well inside the exact range of a double
    // Converting a double that the integer cannot hold is undefined, so a value outside the limit,
    // or NaN, which fails both comparisons, becomes 0.
    const auto n = static_cast<std::int64_t>(scaled > -kLimit && scaled < kLimit ? scaled : 0);
    std::int64_t dayCount = n / kMillisecondsPerDay;
    std::int64_t ms = n % kMillisecondsPerDay;
    // Division truncates toward zero, so a moment before day 0 leaves a negative remainder.
    // Borrowing a day turns n = -1 into the last millisecond of day -1.
    if (ms < 0) {
        ms += kMillisecondsPerDay;
        --dayCount;
    }
    const CalendarDate date = DateOfDayCount(dayCount);
    const int hour = static_cast<int>(ms / 3'600'000);
    const int minute = static_cast<int>(ms / 60'000 % 60);
    const int second = static_cast<int>(ms / 1'000 % 60);

    std::string out;
    AppendTwoDigits(out, date.day);
    out += ' ';
    out += regional.longMonthNames[static_cast<std::size_t>(date.month - 1)];
    out += ' ';
    std::string year = std::to_string(date.year < 0 ? -date.year : date.year);
    // Padding comes before the sign, so year -5 reads "-0005", not "00-5".
    if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
    if (date.year < 0) year.insert(0, 1, '-');
    out += year;
    out += "  ";
    // Hours 0 and 12 both show as 12, told apart by the suffix: 0 is "12 am", 12 is "12 pm" and 13
    // is "01 pm".
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    AppendTwoDigits(out, hour12);
    out += regional.timeSeparator;
    AppendTwoDigits(out, minute);
    out += regional.timeSeparator;
    AppendTwoDigits(out, second);
    out += hour < 12 ? " am" : " pm";
    return out;
}

void FillResultText(TextLines& lines, TDateTime installUtc, const UtcOffsetSource& offsets,
                    const LocalClock& clock, const RegionalSettings& regional) {
    const std::string dateLine = InstallDateText(ToLocalTime(installUtc, offsets), regional);
    const TDateTime localInstall = ToLocalTime(installUtc, offsets);
    const TDateTime now = clock.Now();
    const std::string elapsedLine = ElapsedText(localInstall, now);

    lines.Clear();
    lines.Add("");
    lines.Add(kInstallLabel);
    lines.Add(dateLine);
    lines.Add("");
    lines.Add(kElapsedLabel);
    lines.Add(elapsedLine);
}

}  // namespace quillon
