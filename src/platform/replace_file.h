// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file of the program's by the rule of platform/write_target.h. A new or regular
// file: the bytes go to a temporary file beside the target, which then takes its place in
// one step, so a failed write leaves any earlier file as it was and no half-written file
// behind. Where the folder takes no new file (no right to create one there) and the earlier
// file may be written, it is emptied and written in place instead, a failure still reported.
// The data reaches the disk before the file takes the target's place, and a
// replacement keeps the earlier file's permissions and, where the process may set them, its
// owner and group. A device, FIFO or socket already there is written into instead, and a
// folder is refused; a link is followed to the file it names, a loop of links refused.
// Linux: the system's calls on the path's own bytes (linux/linux_replace_file.cpp);
// Windows: a temporary file and MoveFileExW (windows/windows_replace_file.cpp).
#pragma once

#include <string>

#include "platform/write_target.h"

// <windows.h> names its own ReplaceFileA or ReplaceFileW ReplaceFile; a file that includes it
// (before this header) means the program's.
#ifdef ReplaceFile
#undef ReplaceFile
#endif

namespace quillon {

// Writes exactly the given bytes to the path (UTF-8 on Windows, the name's own bytes on
// Linux, whatever they are), replacing a file of that name without a question. Raises
// quillon::Error with UnableToCreateFileMessage when the file cannot be put there (with the
// system's reason for a loop of links) and with kStreamWriteErrorMessage when not every byte
// reached it.
void ReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace quillon
