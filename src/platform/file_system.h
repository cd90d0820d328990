// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The few questions and changes about files and folders that the feedback page's scratch
// folder needs. Paths are UTF-8; every call answers false or nothing rather than raise.
#pragma once

#include <optional>
#include <string>

namespace quillon {

// Whether anything of any kind is at the path.
bool Exists(const std::string& path);
// Whether the path names a regular file (a symbolic link is followed), or a folder.
bool IsFile(const std::string& path);
bool IsDirectory(const std::string& path);

// Makes the last level of the path only; false when it could not (it exists already, say).
bool MakeDirectory(const std::string& path);

// Deletes a file; removes a folder only when it is empty.
bool RemoveFile(const std::string& path);
bool RemoveEmptyDirectory(const std::string& path);

// The whole content of a regular file; nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

}  // namespace quillon
