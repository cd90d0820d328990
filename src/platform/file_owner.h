// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Who owns a file and what it allows. Replacing a file writes a new one, which the process
// owns; run as root over a user's report that would take the report from the user, so the
// replacement is given the earlier file's owner and group where the process may set them,
// and its permission bits (Qt's own copy of them reads a root-only 0444 file as 0644).
#pragma once

#include <optional>
#include <string>

namespace quillon {

struct FileOwner {
    unsigned long user = 0;
    unsigned long group = 0;
    // The permission bits, set-id and sticky bits included.
    unsigned mode = 0;
};

// The owner of the file at the UTF-8 path; nothing where there is no such file, or where the
// system keeps no owner that a program sets this way (Windows).
std::optional<FileOwner> OwnerOf(const std::string& path);

// Gives the open file the owner, group and mode. Best effort: where the process may not (an
// ordinary user giving a file away), the file stays the process's own.
void GiveOwner(int fileDescriptor, const FileOwner& owner);

}  // namespace quillon
