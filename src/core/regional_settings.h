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
};

}  // namespace quillon
