// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file of the program's: the bytes go to a temporary file beside the target, which
// then takes the target's place in one step, so a failed write leaves any earlier file as it
// was and no half-written file behind. The data reaches the disk before the file takes the
// target's place, and a replacement keeps the earlier file's permissions and, where the
// process may set them, its owner and group. Linux: QSaveFile (qt/replace_file.cpp);
// Windows: a temporary file and MoveFileExW (windows/windows_replace_file.cpp).
#pragma once

#include <string>

// <windows.h> names its own ReplaceFileA or ReplaceFileW ReplaceFile; a file that includes it
// (before this header) means the program's.
#ifdef ReplaceFile
#undef ReplaceFile
#endif

namespace quillon {

inline constexpr const char* kStreamWriteErrorMessage = "Stream write error";

// "Unable to create file "<path>"", the path as given.
std::string UnableToCreateFileMessage(const std::string& path);

// Writes exactly the given bytes to the UTF-8 path, replacing a file of that name without a
// question. Raises quillon::Error with UnableToCreateFileMessage when the file cannot be put
// there and with kStreamWriteErrorMessage when not every byte reached it.
void ReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace quillon
