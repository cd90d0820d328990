// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// How the system spells paths: the separator the program writes and the delimiters after
// which a path's folder part ends. The rules for both systems are plain constants, so code
// that works on paths can be tested with either; the two functions give the running
// system's.
#pragma once

#include <string>

namespace quillon {

// On Windows the backslash, the slash and the colon of a drive; elsewhere the slash.
inline constexpr const char* kWindowsPathDelimiters = "\\/:";
inline constexpr const char* kPosixPathDelimiters = "/";

// "\\" on Windows, "/" elsewhere.
const char* PathSeparator();
// kWindowsPathDelimiters on Windows, kPosixPathDelimiters elsewhere.
const char* NativePathDelimiters();

// A Windows path with its "\\?\" (take the rest as it stands) or "\\.\" (device
// namespace) prefix taken off where what follows is a drive ("\\?\C:\a" is "C:\a") or, after
// "\\?\UNC\", a share ("\\server\share\a"): the plain path to the same file, for a library
// that does not take the prefixed forms and adds the long-path one itself. Any other path,
// device names among them ("\\.\COM1", "NUL"), comes back unchanged.
std::string PlainWindowsPath(const std::string& path);

}  // namespace quillon
