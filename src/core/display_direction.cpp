// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/display_direction.h"

#include <algorithm>
#include <utility>

namespace quillon {

namespace {

// The code point at i and the number of code units it takes (a lone surrogate counts alone).
std::pair<char32_t, std::size_t> At(const std::u16string& text, std::size_t i) {
    const char16_t unit = text[i];
    // A pair needs both halves in range, and the size test comes before the read of the second
    // half. D83A DD00 gives 0x10000 + (0x3A << 10) + 0x100 = 0x1E900, which IsRightToLeft accepts;
    // either half alone would not be.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF)
        return {0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[i + 1] - 0xDC00), 2};
    return {unit, 1};
}

}  // namespace

bool IsRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFE) || (c >= 0x10800 && c <= 0x10FFF) ||
           (c >= 0x1E800 && c <= 0x1EFFF);
}

ShownText WithLeftToRightMarks(const std::u16string& text) {
    ShownText shown;
    shown.text.reserve(text.size() + 4);
    // Text and origin grow together here, one entry per code unit.
    const auto show = [&shown](char16_t unit, std::size_t from) {
        shown.text += unit;
        shown.origin.push_back(from);
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto [code, units] = At(text, i);
        for (std::size_t k = 0; k < units; ++k) show(text[i + k], i + k);
        i += units;
        if (!IsRightToLeft(code)) continue;
        std::size_t next = i;
        while (next < text.size() && text[next] == u' ') ++next;
        // The run goes on in the next word: i still points at the spaces, so later turns copy them
        // as plain spaces. The end of the text does not continue a run, so a mark is added there
        // too.
        if (next < text.size() && IsRightToLeft(At(text, next).first)) continue;
        // With two Hebrew letters, a space and "5", the mark and the no-break space both get
        // origin 2, and the origins end up as 0, 1, 2, 2, 3, 4.
        show(kLeftToRightMark, i);
        for (; i < next; ++i) show(kNoBreakSpace, i);
    }
    shown.origin.push_back(text.size());
    return shown;
}

std::u16string OriginalOf(const std::u16string& original, const ShownText& shown, std::size_t from,
                          std::size_t to) {
    const std::size_t end = shown.text.size();
    from = std::min(from, end);
    // A reversed range becomes empty. Origins never decrease, so last - first below cannot wrap
    // round.
    to = std::min(std::max(to, from), end);
    const std::size_t first = std::min(shown.origin[from], original.size());
    const std::size_t last = std::min(shown.origin[to], original.size());
    return original.substr(first, last - first);
}

}  // namespace quillon
