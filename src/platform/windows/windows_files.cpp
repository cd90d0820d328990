// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Paths and files on Windows: the backslash, no owner to hand over, and devices (NUL, COM1,
// a named pipe) written into.

#include <windows.h>

#include <algorithm>

#include "core/error.h"
#include "platform/file_owner.h"
#include "platform/path_syntax.h"
#include "platform/windows/windows_text.h"
#include "platform/write_target.h"

namespace quillon {

const char* PathSeparator() { return "\\"; }

const char* NativePathDelimiters() { return kWindowsPathDelimiters; }

// A new file on Windows takes its access from the folder it is made in; there is no owner
// to hand over by number.
std::optional<FileOwner> OwnerOf(const std::string&) { return std::nullopt; }

void GiveOwner(int, const FileOwner&) {}

namespace {

// A handle's kind: the system tells a disk file from a character device or a pipe only once
// the path is open, since "NUL" or "C:\\dir\\com1" name no file on the disk.
TargetKind KindOfHandle(HANDLE handle) {
    if (GetFileType(handle) != FILE_TYPE_DISK) return TargetKind::Other;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info)) return TargetKind::Regular;
    return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? TargetKind::Directory
                                                                   : TargetKind::Regular;
}

}  // namespace

TargetKind TargetKindOf(const std::string& path) {
    if (path.empty()) return TargetKind::Missing;
    const std::wstring wide = Utf8ToWide(path);
    // No access asked for: this only looks, and works on a file another program holds open.
    const HANDLE handle =
        CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        const TargetKind kind = KindOfHandle(handle);
        CloseHandle(handle);
        return kind;
    }
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return TargetKind::Missing;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? TargetKind::Directory
                                                        : TargetKind::Regular;
}

void WriteInto(const std::string& path, const std::string& bytes) {
    const HANDLE handle =
        CreateFileW(Utf8ToWide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) throw Error(UnableToCreateFileMessage(path));
    if (KindOfHandle(handle) != TargetKind::Other) {
        CloseHandle(handle);
        throw Error(UnableToCreateFileMessage(path));
    }
    for (std::size_t done = 0; done < bytes.size();) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            CloseHandle(handle);
            throw Error(kStreamWriteErrorMessage);
        }
        done += written;
    }
    if (!CloseHandle(handle)) throw Error(kStreamWriteErrorMessage);
}

}  // namespace quillon
