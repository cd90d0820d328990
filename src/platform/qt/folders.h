// Standard folders of the current user and of the program. A folder the system cannot name
// comes back empty, and callers refuse to go on rather than write at the root of a drive.
#pragma once

#include <optional>
#include <string>

namespace quillon {

// Paths are UTF-8 with the platform's separators and no trailing separator.
std::optional<std::string> DesktopFolder();
std::optional<std::string> ProfileFolder();
std::string ExecutablePath();
std::string WorkingDirectory();

}  // namespace quillon
