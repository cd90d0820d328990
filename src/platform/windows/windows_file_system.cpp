// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include "platform/file_system.h"
#include "platform/windows/windows_text.h"

namespace quillon {

namespace {

// Queries, creates, removes and reads files through the wide Windows calls, converting each UTF-8
// path on the way. The three queries share one attribute lookup, where an empty path counts as
// missing. Failures come back as false or an empty optional, without the system's error code.
DWORD Attributes(const std::string& path) {
    if (path.empty()) return INVALID_FILE_ATTRIBUTES;
    return GetFileAttributesW(Utf8ToWide(path).c_str());
}

}  // namespace

bool Exists(const std::string& path) { return Attributes(path) != INVALID_FILE_ATTRIBUTES; }

bool IsFile(const std::string& path) {
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool IsDirectory(const std::string& path) {
    const DWORD attributes = Attributes(path);
    // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a missing path would
    // pass as a directory.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool MakeDirectory(const std::string& path) {
    // Also false when the directory already exists; missing parents are not created.
    return !path.empty() && CreateDirectoryW(Utf8ToWide(path).c_str(), nullptr);
}

bool RemoveFile(const std::string& path) {
    return !path.empty() && DeleteFileW(Utf8ToWide(path).c_str());
}

bool RemoveEmptyDirectory(const std::string& path) {
    return !path.empty() && RemoveDirectoryW(Utf8ToWide(path).c_str());
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    if (!IsFile(path)) return std::nullopt;
    // Sharing for reading only makes the open fail while another program holds the file open for
    // writing.
    const HANDLE file = CreateFileW(Utf8ToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes;
    char buffer[16384];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &read, nullptr)) {
            CloseHandle(file);
            return std::nullopt;
        }
        // A successful read of zero bytes marks the end, so an empty file gives an empty string,
        // not nullopt.
        if (read == 0) break;
        bytes.append(buffer, read);
    }
    CloseHandle(file);
    return bytes;
}

}  // namespace quillon
