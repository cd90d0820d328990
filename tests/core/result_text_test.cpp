/*
 * Checks the result text from its pieces up to the finished box. A serial day number is turned
 * into a date line with regional month names and a one-character time separator, which is itself
 * derived from a system setting or a time format. FillResultText then joins that line with the
 * elapsed time, taking the zone offset and the present moment from the sources it is given. Fixed
 * sources stand in for both here, so the expected bytes do not depend on the machine or the day of
 * the run.
 */
#include "result_text.h"

#include <gtest/gtest.h>

#include "error.h"

namespace quillon {
namespace {

// Month names start with January at index 0; only the separator varies between tests.
RegionalSettings Spanish(char separator = ':') {
    return {{"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
             "octubre", "noviembre", "diciembre"},
            separator};
}

// The day count plus the time as a fraction of a day. Milliseconds are a double so that a test can
// ask for 999.6 and land between two whole ones.
TDateTime At(int y, int m, int d, int hh, int mm, int ss, double ms = 0) {
    return static_cast<double>(DayCount(y, m, d)) + (hh * 3'600'000.0 + mm * 60'000.0 + ss * 1000.0 + ms) / 86'400'000.0;
}

TEST(InstallDateText, Pattern) {
    struct Case {
        TDateTime t;
        const char* text;
    };
    // Hours 0 and 12 both show as 12, told apart by am and pm. The moment is first rounded to a
    // whole millisecond, so 999.6 carries into the next day, month and year; the milliseconds left
    // are then dropped, so 59.600 seconds shows 59.
    const Case cases[] = {
        {At(2019, 9, 5, 15, 25, 41), "05 septiembre 2019  03:25:41 pm"},
        {At(2021, 1, 1, 0, 7, 9), "01 enero 2021  12:07:09 am"},
        {At(2020, 12, 24, 12, 0, 0), "24 diciembre 2020  12:00:00 pm"},
        {At(2020, 12, 24, 11, 59, 59), "24 diciembre 2020  11:59:59 am"},
        {At(2020, 12, 24, 13, 0, 0), "24 diciembre 2020  01:00:00 pm"},
        {At(2020, 12, 31, 23, 59, 59, 999.6), "01 enero 2021  12:00:00 am"},  // rounds over midnight
        {At(2020, 12, 31, 23, 59, 59, 999.4), "31 diciembre 2020  11:59:59 pm"},
        {At(2020, 3, 7, 10, 30, 59, 600), "07 marzo 2020  10:30:59 am"},  // milliseconds are not shown
        {At(812, 7, 4, 9, 0, 0), "04 julio 0812  09:00:00 am"},  // year padded to four digits
    };
    for (const Case& c : cases) EXPECT_EQ(InstallDateText(c.t, Spanish()), c.text);
}

TEST(InstallDateText, RegionalNamesAndSeparator) {
    const TDateTime t = At(2019, 9, 5, 15, 25, 41);
    EXPECT_EQ(InstallDateText(t, RegionalSettings::Fallback()), "05 September 2019  03:25:41 pm");
    EXPECT_EQ(InstallDateText(t, Spanish('.')), "05 septiembre 2019  03.25.41 pm");
}

TEST(TimeSeparatorFromSetting, Table) {
    struct Case {
        const char* setting;
        char separator;
    };
    // The result is a single char, so marks outside ASCII are reduced to a similar ASCII one or,
    // when not listed, to the colon. Leading spaces are skipped, yet a no-break space gives a
    // plain space.
    const Case cases[] = {
        {":", ':'},
        {".", '.'},
        {" .", '.'},           // first character that is not a space
        {"h:", 'h'},           // an ASCII character is used unchanged
        {"::", ':'},
        {"   ", ':'},          // only spaces
        {"", ':'},             // empty
        {"....", ':'},         // longer than three characters
        {"\xC2\xA0", ' '},     // no-break space
        {"\xE2\x80\x82", ' '}, // en space
        {"\xE2\x80\x83", ' '}, // em space
        {"\xE2\x80\x89", ' '}, // thin space
        {"\xE2\x80\xAF", ' '}, // narrow no-break space
        {"\xC2\xB7", '.'},     // middle dot
        {"\xE2\x80\x94", '-'}, // em dash
        {"\xE2\x80\x99", '\''},
        {"\xCA\xBC", '\''},
        {"\xE2\x80\x93", ':'}, // en dash: not one of the listed marks
        {"\xE6\x99\x82", ':'}, // a CJK character
        {"\xFF", ':'},         // not UTF-8
    };
    for (const Case& c : cases) EXPECT_EQ(TimeSeparatorFromSetting(c.setting), c.separator) << c.setting;
}

TEST(TimeSeparatorSettingFromTimeFormat, Table) {
    struct Case {
        const char* format;
        const char* setting;
    };
    // The setting is what stands between the hour and the minute letters, with quoting removed and
    // spaces kept; a doubled quote is a literal one. Without an hour there is nothing to take, so
    // "mm:ss" gives an empty setting, which TimeSeparatorFromSetting turns into a colon.
    const Case cases[] = {
        {"HH:mm:ss", ":"},         {"H.mm.ss", "."},  {"h:mm:ss AP t", ":"},
        {"HH 'h' mm", " h "},      {"mm:ss", ""},     {"H''mm", "'"},
        {"HH:mm:ss t", ":"},       {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeSeparatorSettingFromTimeFormat(c.format), c.setting) << c.format;
}

// Here the minutes are what must be added to local time to reach UTC, so UTC-05:00 is 300 and not
// -300.
class FixedOffset : public UtcOffsetSource {
public:
    explicit FixedOffset(std::int32_t m) : minutes(m) {}
    std::int32_t OffsetMinutesAt(TDateTime) const override { return minutes; }
    std::int32_t minutes;
};

// A clock that stands still, which keeps the elapsed time the same on every run.
class FixedClock : public LocalClock {
public:
    explicit FixedClock(TDateTime t) : now(t) {}
    TDateTime Now() const override { return now; }
    TDateTime now;
};

TEST(FillResultText, WorkedExampleByteForByte) {
    TextLines lines;
    lines.Add("left from before");
    // 2019-09-05 15:25:41 local in UTC-05:00 is 20:25:41 UTC.
    FillResultText(lines, At(2019, 9, 5, 20, 25, 41), FixedOffset(300), FixedClock(At(2025, 11, 8, 9, 0, 0)),
                   Spanish());
    const std::string expected =
        "\r\n"
        "Instalaci\xC3\xB3n de Windows : \r\n"
        "05 septiembre 2019  03:25:41 pm\r\n"
        "\r\n"
        "Tiempo transcurrido    : \r\n"
        "6 a\xC3\xB1os, 2 meses, 3 d\xC3\xAD" "as\r\n";
    EXPECT_EQ(lines.Text(), expected);
    // Bytes, not characters: the three accented letters take two each, and the six line ends two
    // each.
    EXPECT_EQ(lines.Text().size(), 119u);
}

TEST(FillResultText, SecondFillReplacesTheFirst) {
    TextLines lines;
    const FixedClock clock(At(2025, 11, 8, 9, 0, 0));
    FillResultText(lines, At(2019, 9, 5, 20, 25, 41), FixedOffset(0), clock, Spanish());
    const std::string first = lines.Text();
    FillResultText(lines, At(2019, 9, 5, 20, 25, 41), FixedOffset(0), clock, Spanish());
    EXPECT_EQ(lines.Text(), first);
}

TEST(FillResultText, AnErrorLeavesTheLinesAsTheyWere) {
    TextLines lines;
    lines.Add("earlier result");
    // With a whole day as the offset the conversion fails, and it must do so before the lines are
    // touched.
    EXPECT_THROW(FillResultText(lines, 43831.0, FixedOffset(1440), FixedClock(45000.0), Spanish()), Error);
    EXPECT_EQ(lines.Text(), "earlier result\r\n");
}

}  // namespace
}  // namespace quillon
