// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the user's regional settings that the result's date pattern uses: the twelve
// month names and the one character between hour, minute and second. The platform layer
// fills them from the system; these are the program's own fallbacks.
#pragma once

#include <array>
#include <string>

namespace quillon {

// Month names are UTF-8, January first.
struct RegionalSettings {
    std::array<std::string, 12> longMonthNames;
    char timeSeparator;

    // "January" to "December" and ":", for whatever the system cannot supply.
    static RegionalSettings Fallback();

    // The settings from what the system gives: the twelve month names as read (an empty one
    // keeps the fallback) and the time-separator setting (core/time_separator.h). The names
    // are the system's data, not the program's, so they are made one line of UTF-8: a byte
    // that is not UTF-8 becomes U+FFFD, and a control character or a line or paragraph
    // separator a space.
    static RegionalSettings FromSystem(const std::array<std::string, 12>& monthNames,
                                       const std::string& timeSeparatorSetting);
};

}  // namespace quillon
