// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Paths and files on Windows: the backslash, and no owner to hand over.

#include "platform/file_owner.h"
#include "platform/path_syntax.h"

namespace quillon {

const char* PathSeparator() { return "\\"; }

const char* NativePathDelimiters() { return kWindowsPathDelimiters; }

// A new file on Windows takes its access from the folder it is made in; there is no owner
// to hand over by number.
std::optional<FileOwner> OwnerOf(const std::string&) { return std::nullopt; }

void GiveOwner(int, const FileOwner&) {}

}  // namespace quillon
