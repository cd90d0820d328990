// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/utf8.h"

namespace quillon::fuzz {

namespace {

// Checks, repairs, decodes and encodes UTF-8 by one table of lead bytes. WellFormedLength finds
// the row for a lead byte and tests the bytes after it; the three functions that walk a text step
// by the length it returns and decide for themselves what a 0 means. Utf8Of goes the other way, by
// arithmetic alone.
struct Row {
    unsigned char leadFirst, leadLast;
    unsigned char secondFirst, secondLast;  // the second byte's range, which is narrower
    std::size_t length;
};

// Table 3-7 of the Unicode standard, row by row.
constexpr Row kRows[] = {
    {0x00, 0x7F, 0, 0, 1},       {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

}  // namespace

// The index must lie inside the text. Lead ranges do not overlap, so the first matching row
// decides: E0 80 80 fails on its second byte as overlong, ED A0 80 as a surrogate.
std::size_t WellFormedLength(const std::string& s, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    for (const Row& row : kRows) {
        if (at(i) < row.leadFirst || at(i) > row.leadLast) continue;
        if (row.length == 1) return 1;
        // Has to come before the reads beyond i, which a sequence cut off by the end would take
        // past the text.
        if (s.size() - i < row.length) return 0;
        if (at(i + 1) < row.secondFirst || at(i + 1) > row.secondLast) return 0;
        for (std::size_t k = 2; k < row.length; ++k)
            if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
        return row.length;
    }
    // No row has this lead: a stray continuation byte, C0, C1, or F5 and above.
    return 0;
}

bool IsValidUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = WellFormedLength(s, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string WithReplacements(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = WellFormedLength(s, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // One byte at a time, so E2 82 41 becomes two U+FFFD and then A.
            ++i;
        } else {
            out.append(s, i, length);
            i += length;
        }
    }
    return out;
}

std::u32string CodePointsOf(const std::string& valid) {
    std::u32string out;
    for (std::size_t i = 0; i < valid.size();) {
        const std::size_t length = WellFormedLength(valid, i);
        const auto lead = static_cast<unsigned char>(valid[i]);
        // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
        // bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            c = c << 6 | (static_cast<unsigned char>(valid[i + k]) & 0x3F);
        out += c;
        // Invalid text still moves on by a byte, so the loop ends.
        i += length == 0 ? 1 : length;
    }
    return out;
}

// Does not check for surrogates; the caller keeps them out. E9 becomes C3 A9: 0xC0 | 3, then 0x80
// | 0x29.
std::string Utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace quillon::fuzz
