// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output and error for the command line, so that what it writes reaches whoever
// started it: a pipe, a file, a terminal or a Windows console. The bytes go out unchanged
// (no line-break translation), so the report's CR LF stay as the export writes them.
#pragma once

#include <string>

namespace quillon {

// On Windows a program built for the window has no standard handles when it is typed at a
// console prompt: it then writes to the console it was started from, if any. Elsewhere,
// and wherever the handles were handed down (redirected, piped), nothing changes.
void PrepareStandardStreams();

// Writes every byte of the UTF-8 text; false when not all of it could be written (a full
// disk, a closed handle). A Windows console is given the text as UTF-16, so it shows
// accents whatever its code page.
bool WriteStandardOutput(const std::string& text);
bool WriteStandardError(const std::string& text);

}  // namespace quillon
