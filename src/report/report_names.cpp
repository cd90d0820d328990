// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_names.h"

#include "core/error.h"

namespace quillon {

std::string ReportFileName(const std::string& userName) {
    // A name from a directory service may hold what no local account can; a path delimiter
    // (a drive's or a stream's colon on Windows) or a NUL would put the report in another
    // folder or file, or cut its path short.
    std::string name = userName;
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0') c = '_';
    return name + kReportSuffix;
}

std::string FolderPart(const std::string& path, const char* delimiters) {
    const std::string::size_type last = path.find_last_of(delimiters);
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

std::string JoinPath(const std::string& folder, const std::string& separator,
                     const std::string& name) {
    const bool endsWithSeparator =
        folder.size() >= separator.size() && !separator.empty() &&
        folder.compare(folder.size() - separator.size(), separator.size(), separator) == 0;
    return endsWithSeparator ? folder + name : folder + separator + name;
}

std::string BesideProgramReportPath(const std::string& executablePath, const std::string& userName,
                                    const char* delimiters) {
    return FolderPart(executablePath, delimiters) + ReportFileName(userName);
}

std::string DesktopReportPath(const std::optional<std::string>& desktopFolder,
                              const std::string& userName, const std::string& separator) {
    // An empty folder would put the report at the root of the current drive.
    if (!desktopFolder || desktopFolder->empty()) throw Error(kNoDesktopFolderMessage);
    return JoinPath(*desktopFolder, separator, ReportFileName(userName));
}

}  // namespace quillon
