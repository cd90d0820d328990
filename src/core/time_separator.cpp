// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/time_separator.h"

#include <vector>

namespace quillon {

namespace {

// Decodes UTF-8 into code points; a malformed byte stands for itself as U+FFFD.
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80           ? 0
                    : (b >> 5) == 0x6  ? 1
                    : (b >> 4) == 0xE  ? 2
                    : (b >> 3) == 0x1E ? 3
                                       : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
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
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

char TimeSeparatorFromSetting(const std::string& setting) {
    const std::vector<char32_t> chars = CodePoints(setting);
    if (chars.empty() || chars.size() > 3) return ':';
    for (char32_t c : chars) {
        if (c == U' ') continue;
        // A control character (a line break, a tab) would break the result's line.
        if (c < 0x20 || c == 0x7F) return ':';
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
    std::size_t i = format.find_first_not_of("hH", hour);
    std::string setting;
    bool quoted = false;
    for (; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\'') {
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

}  // namespace quillon
