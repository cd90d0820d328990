// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Standard folders of the current user and of the program. A folder the system cannot name
// comes back empty, and callers refuse to go on rather than write at the root of a drive or
// in whatever the working folder happens to be.
#pragma once

#include <optional>
#include <string>

namespace quillon {

// Paths are UTF-8 with the platform's separators and no trailing separator.
std::optional<std::string> DesktopFolder();
std::optional<std::string> ProfileFolder();
std::string ExecutablePath();
std::string WorkingDirectory();

// The one rule for the user's folders: a folder counts as determined only when it is an
// absolute path, not the root of a drive or of the filesystem, and the home (profile) folder
// it stands in is determined by the same two conditions. Otherwise nothing comes back.
std::optional<std::string> DeterminedFolder(const std::string& folder, const std::string& home);

}  // namespace quillon
