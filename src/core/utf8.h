// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 read strictly, for text the program takes from outside and passes on: the JSON's
// strings and the regional month names.
#pragma once

#include <cstddef>
#include <string>

namespace quillon {

// The code point of the UTF-8 sequence that starts at i and its length, or a length of 0
// when it is malformed (overlong forms, surrogates and code points past U+10FFFF included).
struct CodePoint {
    unsigned long value = 0;
    std::size_t length = 0;
};

CodePoint Utf8CodePoint(const std::string& s, std::size_t i);

}  // namespace quillon
