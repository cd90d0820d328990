// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file on Windows, by the rule of platform/write_target.h: the bytes go to a new
// file beside the target, which is flushed to the disk and then moved over the target
// (MoveFileExW, which replaces a file in one step on the same volume); where the folder
// refuses a new file, an earlier file that may be written is emptied and written in place.
// An existing target that is no file on a disk (the NUL device, a console, a named pipe) is
// written into as it is, as the system's own tools do: a file put in its place would destroy
// what it is, and a device cannot be replaced anyway.

#include <windows.h>

#include <algorithm>
#include <string>

#include "core/error.h"
#include "platform/replace_file.h"
#include "platform/windows/windows_text.h"
#include "platform/write_target.h"

namespace quillon {

namespace {

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    void reset(HANDLE handle) {
        close();
        handle_ = handle;
    }
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    // False when closing reported an error.
    bool close() {
        if (!valid()) return true;
        const bool closed = CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

// Every byte, in pieces a pipe takes; false at the first failure or a write of nothing.
bool WriteAll(HANDLE handle, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 65536));
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

// Opens a new file beside the target under a name no file has yet; CREATE_NEW, so a file
// that appeared meanwhile is never opened. The system's error of the last attempt when none
// could be made.
DWORD OpenNewFileBeside(const std::wstring& target, Handle& file, std::wstring& name) {
    const DWORD seed = GetCurrentProcessId() * 2654435761u ^ GetTickCount();
    DWORD error = ERROR_FILE_EXISTS;
    for (DWORD attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[32];
        wsprintfW(suffix, L".%08lx.tmp", static_cast<unsigned long>(seed + attempt * 7919u));
        name = target + suffix;
        file.reset(CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.valid()) return ERROR_SUCCESS;
        error = GetLastError();
        if (error != ERROR_FILE_EXISTS) return error;
    }
    return error;
}

// The report itself emptied and written, where its folder takes no new file: opened as the
// design's writer opens it (no sharing, so no other program sees it half written); a failure
// part way leaves what was written so far, and is reported like any other.
void WriteInPlace(const std::string& path, const std::wstring& target, const std::string& bytes) {
    Handle file(CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                            TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) throw Error(UnableToCreateFileMessage(path));
    const bool written = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
    if (!file.close() || !written) throw Error(kStreamWriteErrorMessage);
}

// What a handle is open on: the system tells a disk file from a character device or a pipe
// only once the path is open, since "NUL" or "C:\\dir\\com1" name no file on the disk.
TargetKind KindOfHandle(HANDLE handle) {
    if (GetFileType(handle) != FILE_TYPE_DISK) return TargetKind::Other;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info)) return TargetKind::Regular;
    return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? TargetKind::Directory
                                                                   : TargetKind::Regular;
}

// What stands at the path, for the rule of platform/write_target.h, told from the handle
// opened on it for writing; that handle is kept, and a device or a pipe is written through
// it, since opening a pipe a second time would take a second instance of it. False when what
// stands there may not be written, which the rule cannot see and which is refused before
// anything is written: a file the user marked read-only (which a process with the right to
// write it anyway, or Wine as root, would otherwise replace), one another program holds
// without sharing, one the process has no right to write, a device that refuses writing.
bool OpenTarget(const std::wstring& path, Handle& opened, TargetKind& kind) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            kind = TargetKind::Directory;
            return true;
        }
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return false;
    }
    opened.reset(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!opened.valid()) {
        const DWORD error = GetLastError();
        kind = TargetKind::Missing;
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    kind = KindOfHandle(opened.get());
    return true;
}

}  // namespace

void ReplaceFile(const std::string& path, const std::string& bytes) {
    if (path.empty()) throw Error(UnableToCreateFileMessage(path));
    const std::wstring target = Utf8ToWide(path);

    Handle opened;
    TargetKind kind = TargetKind::Missing;
    if (!OpenTarget(target, opened, kind)) throw Error(UnableToCreateFileMessage(path));
    switch (WriteWayFor(kind)) {
        case WriteWay::Refuse:
            throw Error(UnableToCreateFileMessage(path));
        case WriteWay::WriteInto:
            if (!WriteAll(opened.get(), bytes) || !opened.close())
                throw Error(kStreamWriteErrorMessage);
            return;
        case WriteWay::ReplaceInOneStep:
            // Opening the file for writing changed nothing; it is replaced below.
            opened.close();
            break;
    }

    Handle file;
    std::wstring temporary;
    const DWORD refused = OpenNewFileBeside(target, file, temporary);
    if (!file.valid()) {
        // No right to make a file in the folder: an earlier report that opened for writing
        // above takes the bytes itself.
        if (kind == TargetKind::Regular && refused == ERROR_ACCESS_DENIED) {
            WriteInPlace(path, target, bytes);
            return;
        }
        throw Error(UnableToCreateFileMessage(path));
    }
    // The data reaches the disk before the file takes the target's place.
    const bool written = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
    if (!file.close() || !written) {
        DeleteFileW(temporary.c_str());
        throw Error(kStreamWriteErrorMessage);
    }
    if (!MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        throw Error(UnableToCreateFileMessage(path));
    }
}

}  // namespace quillon
