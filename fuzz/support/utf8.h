// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 as the Unicode standard defines its well-formed byte sequences (table 3-7), written
// apart from the program's own decoders so that the targets check them against it.
#pragma once

#include <string>

namespace quillon::fuzz {

// The length of the well-formed sequence that starts at i, 0 when none does.
std::size_t WellFormedLength(const std::string& s, std::size_t i);

bool IsValidUtf8(const std::string& s);

// The text with every byte that starts no well-formed sequence replaced by U+FFFD.
std::string WithReplacements(const std::string& s);

// The code point of UTF-8 text known to be valid, one after another.
std::u32string CodePointsOf(const std::string& valid);

// UTF-8 of a code point (no surrogates).
std::string Utf8Of(char32_t c);

}  // namespace quillon::fuzz
