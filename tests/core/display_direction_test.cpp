// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The marks that keep the date line in the design's order as drawn, and the original text
// behind a selection of what is drawn.
#include "core/display_direction.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

// The mark, and a space as shown beside it, written where a case expects them.
const std::u16string M(1, kLeftToRightMark);
const std::u16string S(1, kNoBreakSpace);

// Each expected text places the mark after the last letter of a run. The spaces after the mark
// turn into no-break ones, while a space between two right-to-left words stays ordinary, since the
// run goes on across it. In the two-word case, the single space inside is kept and the two before
// "2019" become S + S.
TEST(WithLeftToRightMarks, EndsEachRightToLeftRunWhereItsLettersEnd) {
    struct Case {
        const char* what;
        std::u16string text, shown;
    };
    const Case cases[] = {
        {"a Latin line stays as it is", u"05 septiembre 2019  03:25:41 pm\r\n",
         u"05 septiembre 2019  03:25:41 pm\r\n"},
        {"Hebrew: the year and the time are no longer part of the month's run",
         u"05 \u05E1\u05E4\u05D8\u05DE\u05D1\u05E8 2019  03:25:41 pm\r\n",
         u"05 \u05E1\u05E4\u05D8\u05DE\u05D1\u05E8" + M + S + u"2019  03:25:41 pm\r\n"},
        {"Arabic", u"05 \u0633\u0628\u062A\u0645\u0628\u0631 2019  03:25:41 pm",
         u"05 \u0633\u0628\u062A\u0645\u0628\u0631" + M + S + u"2019  03:25:41 pm"},
        {"two right-to-left words stay one run", u"05 \u0631\u0628\u064A\u0639 \u0627\u0644  2019",
         u"05 \u0631\u0628\u064A\u0639 \u0627\u0644" + M + S + S + u"2019"},
        {"points on the letters belong to them", u"\u05E9\u05B8\u05C1 1",
         u"\u05E9\u05B8\u05C1" + M + S + u"1"},
        {"at the end of a line and of the text", u"\u05D0\r\n\u05D1",
         u"\u05D0" + M + u"\r\n\u05D1" + M},
        {"beyond the first plane", u"x \U00010900 1", u"x \U00010900" + M + S + u"1"},
        {"a lone surrogate is no letter", u"\xD802 1", u"\xD802 1"},
        {"empty", u"", u""},
    };
    // Only the drawn text is compared here; what else ShownText holds is put to use through
    // OriginalOf in the next test.
    for (const Case& c : cases) EXPECT_EQ(WithLeftToRightMarks(c.text).text, c.shown) << c.what;
}

TEST(OriginalOf, GivesBackTheTextWithoutTheMarks) {
    const std::u16string original = u"\r\n05 \u05D0\u05D1 2019\r\n\u05D2\r\n";
    const ShownText shown = WithLeftToRightMarks(original);
    // The offsets in the table count on this exact text, so a mismatch stops the test before they
    // are used.
    ASSERT_EQ(shown.text, u"\r\n05 \u05D0\u05D1" + M + S + u"2019\r\n\u05D2" + M + u"\r\n");
    struct Case {
        const char* what;
        std::size_t from, to;
        std::u16string copied;
    };
    // This is the first mark, at index 7, after the two letters at 5 and 6. The range from 5 to
    // mark + 6 ends at 13, just past "2019", and the no-break space at 8 comes back as an ordinary
    // one.
    const std::size_t mark = shown.text.find(kLeftToRightMark);
    const Case cases[] = {
        {"all of it", 0, shown.text.size(), original},
        {"the month alone", 5, mark, u"\u05D0\u05D1"},
        {"across the mark: the space as it was", 5, mark + 6, u"\u05D0\u05D1 2019"},
        {"from the mark on", mark, mark + 6, u" 2019"},
        {"nothing", 4, 4, u""},
        {"past the end", 0, shown.text.size() + 9, original},
        {"turned round", 7, 3, u""},
    };
    // An end past the text is cut to its length, and a start after the end gives an empty string.
    for (const Case& c : cases)
        EXPECT_EQ(OriginalOf(original, shown, c.from, c.to), c.copied) << c.what;
}

}  // namespace
}  // namespace quillon
