// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// What the Linux writers share: the streams the process was handed, and writing every byte.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

namespace quillon {

struct HandedStream {
    int descriptor = -1;
    bool writable = false;
};

// The descriptor the process inherited (one without close-on-exec, which the program's own
// files all have) that is open on the file the stat describes: the first open for writing,
// else the first at all. Devices are left out: each open of one is a stream of its own, so
// "/dev/null" is no stream of the caller's even while standard input reads from it.
std::optional<HandedStream> HandedStreamOn(const struct stat& file);

// Every byte to the descriptor, retried where a signal cut a write short; raises
// quillon::Error with kStreamWriteErrorMessage at the first failure.
void WriteAll(int descriptor, const std::string& bytes);

}  // namespace quillon
