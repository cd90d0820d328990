// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The time separator from the system's setting and from a time format.
#include "core/time_separator.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(TimeSeparatorFromSetting, Table) {
    struct Case {
        const char* setting;
        char separator;
    };
    const Case cases[] = {
        {":", ':'},
        {".", '.'},
        {" .", '.'},  // first character that is not a space
        {"h:", 'h'},  // an ASCII character is used unchanged
        {"::", ':'},
        {"   ", ':'},           // only spaces
        {"", ':'},              // empty
        {"....", ':'},          // longer than three characters
        {"\xC2\xA0", ' '},      // no-break space
        {"\xE2\x80\x82", ' '},  // en space
        {"\xE2\x80\x83", ' '},  // em space
        {"\xE2\x80\x89", ' '},  // thin space
        {"\xE2\x80\xAF", ' '},  // narrow no-break space
        {"\xC2\xB7", '.'},      // middle dot
        {"\xE2\x80\x94", '-'},  // em dash
        {"\xE2\x80\x99", '\''},
        {"\xCA\xBC", '\''},
        {"\xE2\x80\x93", ':'},  // en dash: not one of the listed marks
        {"\xE6\x99\x82", ':'},  // a CJK character
        {"\xFF", ':'},          // not UTF-8
        {"\n", ':'},            // control characters would break the line
        {" \t", ':'},
        {"\x7F", ':'},
        {"\x1F.", ':'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeSeparatorFromSetting(c.setting), c.separator) << c.setting;
}

TEST(TimeSeparatorSettingFromTimeFormat, Table) {
    struct Case {
        const char* format;
        const char* setting;
    };
    const Case cases[] = {
        {"HH:mm:ss", ":"}, {"H.mm.ss", "."}, {"h:mm:ss AP t", ":"}, {"HH 'h' mm", " h "},
        {"mm:ss", ""},     {"H''mm", "'"},   {"HH:mm:ss t", ":"},   {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeSeparatorSettingFromTimeFormat(c.format), c.setting) << c.format;
}

}  // namespace
}  // namespace quillon
