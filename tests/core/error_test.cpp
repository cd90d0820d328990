// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/error.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

// The full stop is left out only when the message already ends in one. Other closing marks do not
// count, so "Really?" becomes "Really?." and an empty message a lone stop.
TEST(ErrorBoxText, MessageWithAFullStopThenTheTwoInstructions) {
    struct Case {
        const char* message;
        const char* firstLine;
    };
    const Case cases[] = {
        {"Stream write error", "Stream write error."},
        {"Done.", "Done."},
        {"Really?", "Really?."},
        {"", "."},
        {"Invalid registry data type: \"InstallDate\"",
         "Invalid registry data type: \"InstallDate\"."},
    };
    for (const Case& c : cases) {
        // The first operand must be a std::string, since two C strings cannot be joined with +.
        EXPECT_EQ(ErrorBoxText(c.message), std::string(c.firstLine) +
                                               "\n\nPress OK to ignore and risk data "
                                               "corruption.\nPress Cancel to kill the program.");
    }
}

}  // namespace
}  // namespace quillon
