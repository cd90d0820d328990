// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// A broken property stops the fuzzer like a crash, with what was broken: libFuzzer then keeps
// the input as a crash artefact.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quillon::fuzz {

[[noreturn]] inline void PropertyBroken(const char* what, const std::string& detail,
                                        const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n  %s\n", file, line, what, detail.c_str());
    std::abort();
}

// Printable, for the message: bytes outside ASCII's printable range as \xNN.
inline std::string Shown(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return out;
}

}  // namespace quillon::fuzz

#define FUZZ_CHECK(condition, detail)                                                  \
    do {                                                                               \
        if (!(condition))                                                              \
            ::quillon::fuzz::PropertyBroken(#condition, (detail), __FILE__, __LINE__); \
    } while (false)
