// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdio>

#include "platform/console.h"

namespace quillon {

namespace {

// Sends text through C stdio and reports whether all of it went out.
bool WriteAll(std::FILE* stream, const std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // The flush runs even after a short write; a full disk may show only here, once the buffered
    // bytes leave.
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

}  // namespace

void PrepareStandardStreams() {}

bool WriteStandardOutput(const std::string& text) { return WriteAll(stdout, text); }

bool WriteStandardError(const std::string& text) { return WriteAll(stderr, text); }

}  // namespace quillon
