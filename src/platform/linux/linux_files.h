// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// What the Linux writers share: the streams the process was handed, what stands at a path
// for the rule of platform/write_target.h, and writing every byte.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/write_target.h"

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

// The kind of what stands at the path.
TargetKind TargetKindOf(const std::string& path);

// Opens the existing file at the path for writing, without creating, truncating or renaming
// anything, and writes every byte into it; a stream the process was handed is written
// through its own descriptor, which stays open. Raises quillon::Error with
// UnableToCreateFileMessage when it cannot be opened (or has meanwhile become a regular file
// or a folder, or is the program's input) and with kStreamWriteErrorMessage when a write or
// the closing fails.
void WriteInto(const std::string& path, const std::string& bytes);

}  // namespace quillon
