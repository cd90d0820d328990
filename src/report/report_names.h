// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a report goes: its file name from the login name, and the paths the three export
// destinations build from a folder and that name. Plain UTF-8 strings and no Qt, so the rules
// for both systems build and run anywhere.
#pragma once

#include <optional>
#include <string>

namespace quillon {

inline constexpr const char* kReportSuffix = "_REPORTE FECHA WINDOWS.txt";

// Raised instead of writing beside a drive's root when the system names no desktop folder.
inline constexpr const char* kNoDesktopFolderMessage = "Unable to determine the desktop folder";

// The login name followed by "_REPORTE FECHA WINDOWS.txt", taken as it is but for the path
// delimiters of either system ("/", "\\", ":") and NUL, each of which becomes "_".
std::string ReportFileName(const std::string& userName);

// The path up to and including its last delimiter; empty when there is none.
std::string FolderPart(const std::string& path, const char* delimiters);

// folder + separator + name; no second separator when the folder already ends with one.
std::string JoinPath(const std::string& folder, const std::string& separator,
                     const std::string& name);

// The report beside the program: the executable's folder part (up to the last of the
// delimiters, platform/path_syntax.h) followed by the file name.
std::string BesideProgramReportPath(const std::string& executablePath, const std::string& userName,
                                    const char* delimiters);

// The report on the desktop. Raises quillon::Error when the folder is unknown or empty.
std::string DesktopReportPath(const std::optional<std::string>& desktopFolder,
                              const std::string& userName, const std::string& separator);

}  // namespace quillon
