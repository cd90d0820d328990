// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// How the system spells paths: the separator the program writes and the delimiters after
// which a path's folder part ends. The rules for both systems are plain constants, so code
// that works on paths can be tested with either; the two functions give the running
// system's.
#pragma once

namespace quillon {

// On Windows the backslash, the slash and the colon of a drive; elsewhere the slash.
inline constexpr const char* kWindowsPathDelimiters = "\\/:";
inline constexpr const char* kPosixPathDelimiters = "/";

// "\\" on Windows, "/" elsewhere.
const char* PathSeparator();
// kWindowsPathDelimiters on Windows, kPosixPathDelimiters elsewhere.
const char* NativePathDelimiters();

}  // namespace quillon
