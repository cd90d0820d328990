// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Replaces the file named on the command line with the filled result box, as an export
// does; for tests that watch the system calls of a replacement from outside.
#include <cstdio>

#include "core/result_lines.h"
#include "platform/replace_file.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: replace_file_probe PATH\n");
        return 2;
    }
    quillon::TextLines lines;
    lines.Add("");
    lines.Add(quillon::kInstallLabel);
    lines.Add("05 septiembre 2019  03:25:41 pm");
    lines.Add("");
    lines.Add(quillon::kElapsedLabel);
    lines.Add(
        "6 a\xC3\xB1os, 2 meses, 3 d\xC3\xAD"
        "as");
    quillon::ReplaceFile(argv[1], lines.Text());
    return 0;
}
