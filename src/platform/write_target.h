// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a file of the program's goes, and how, as Unix tools do it: a new name or an existing
// regular file is replaced in one step (a failure leaves the earlier file whole); anything
// else that already stands there (a character or block device, a FIFO, a socket, NUL or COM1
// on Windows) is opened and written into, since replacing it would destroy the device or
// starve the pipe's reader; a folder is refused. A symbolic link counts as what it points to.
// On Linux a path that opens a stream the process was handed (a descriptor it inherited:
// "/dev/stdout", "/proc/thread-self/fd/N", "/proc/<pid>/fd/N", or the file's own name when
// a shell's ">> log" opened it) is written into that descriptor at its own offset, whatever
// it is, since reopening it would start at the beginning and replacing it would cut the
// caller's stream off; one handed over for reading only is the program's input and is
// refused.
// No Qt, so both systems' writers share the rule.
#pragma once

#include <string>

namespace quillon {

inline constexpr const char* kStreamWriteErrorMessage = "Stream write error";

// "Unable to create file "<path>"", the path as given; with a reason, "...": <reason>".
std::string UnableToCreateFileMessage(const std::string& path);
std::string UnableToCreateFileMessage(const std::string& path, const std::string& reason);

// Why a stream that the path opens cannot take the report.
inline constexpr const char* kProgramInputReason = "it is the program's input";

// What stands at a path, links followed. Missing also when the system cannot tell (a folder
// on the way that may not be searched): the write then fails with its own reason.
enum class TargetKind { Missing, Regular, Directory, Other };

enum class WriteWay { ReplaceInOneStep, WriteInto, Refuse };

constexpr WriteWay WriteWayFor(TargetKind kind) {
    switch (kind) {
        case TargetKind::Missing:
        case TargetKind::Regular:
            return WriteWay::ReplaceInOneStep;
        case TargetKind::Other:
            return WriteWay::WriteInto;
        case TargetKind::Directory:
            break;
    }
    return WriteWay::Refuse;
}

}  // namespace quillon
