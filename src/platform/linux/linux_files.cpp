// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Paths and files on Linux: the slash, and owners by number.

#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_owner.h"
#include "platform/path_syntax.h"

namespace quillon {

const char* PathSeparator() { return "/"; }

const char* NativePathDelimiters() { return kPosixPathDelimiters; }

std::optional<FileOwner> OwnerOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileOwner{st.st_uid, st.st_gid};
}

void GiveOwner(int fileDescriptor, const FileOwner& owner) {
    struct stat st {};
    if (::fstat(fileDescriptor, &st) != 0) return;
    if (st.st_uid == owner.user && st.st_gid == owner.group) return;
    // EPERM for an ordinary user is the expected answer, not an error worth a box.
    [[maybe_unused]] const int changed =
        ::fchown(fileDescriptor, static_cast<uid_t>(owner.user), static_cast<gid_t>(owner.group));
}

}  // namespace quillon
