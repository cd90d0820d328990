// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Text between the program (UTF-8) and the wide-character Windows calls (UTF-16).
#pragma once

#include <string>

namespace quillon {

// Malformed UTF-8 comes out with U+FFFD in place of the broken sequence.
std::wstring Utf8ToWide(const std::string& utf8);
// Unpaired surrogates come out as U+FFFD.
std::string WideToUtf8(const std::wstring& wide);

}  // namespace quillon
