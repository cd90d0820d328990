// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The message an action raised, for tests that compare it with the text the user is shown.
#pragma once

#include <functional>
#include <string>

#include "core/error.h"

namespace quillon::test {

// What the action raised as an Exception (quillon::Error unless a test asks for a narrower
// kind), or "" when it raised nothing. Any other exception leaves the test.
template <typename Exception = Error>
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace quillon::test
