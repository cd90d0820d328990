// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The result box reads left to right in the design's order ("05 <month> 2019  03:25:41 pm")
// whatever script the month names are in. By the Unicode bidirectional algorithm, numbers
// after a right-to-left word take its direction, so a Hebrew or Arabic month would carry the
// year and the time with it into one right-to-left run ("05 03:25:41  2019 <month> pm"). A
// LEFT-TO-RIGHT MARK after each right-to-left run ends that run where its letters end. The
// marks go into what the box draws only: the lines, the report and what is copied stay
// without them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quillon {

inline constexpr char16_t kLeftToRightMark = u'\u200E';
inline constexpr char16_t kNoBreakSpace = u'\u00A0';

// Letters, marks and digits of the right-to-left scripts: Hebrew, Arabic, Syriac, Thaana,
// N'Ko, Samaritan, Mandaic and their presentation forms, and the right-to-left planes above.
bool IsRightToLeft(char32_t codePoint);

// UTF-16 text as a left-to-right box draws it, and where each of its code units comes from.
struct ShownText {
    std::u16string text;
    // For each code unit of `text`, and one past its end, the code unit of the original it
    // shows (an added mark: the one after it).
    std::vector<std::size_t> origin;
};

// A mark after every right-to-left run that something other than right-to-left text
// follows past any spaces (two right-to-left words stay one run). The spaces there are
// shown as no-break spaces: Wine's EDIT draws a plain space beside the mark with no width.
ShownText WithLeftToRightMarks(const std::u16string& text);

// What `shown` (WithLeftToRightMarks(original)) shows between its code units `from` and
// `to`, as `original` has it: the part of the text a selection there copies.
std::u16string OriginalOf(const std::u16string& original, const ShownText& shown, std::size_t from,
                          std::size_t to);

}  // namespace quillon
