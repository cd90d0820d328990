// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file on Windows: the bytes go to a new file beside the target, which is
// flushed to the disk and then moved over the target (MoveFileExW, which replaces a file in
// one step on the same volume); where the folder refuses a new file, an earlier file that
// may be written is emptied and written in place. An existing target that is no file on a
// disk (the NUL device, a console, a named pipe) is written into as it is, as the system's
// own tools do: a file put in its place would destroy what it is, and a device cannot be
// replaced anyway.

#include <windows.h>

#include <algorithm>
#include <string>

#include "core/error.h"
#include "platform/replace_file.h"
#include "platform/windows/windows_text.h"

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

enum class Target { Absent, File, Device, Refused };

// What the path names now. A device or a pipe is opened for writing once, here, and the
// handle kept: opening a pipe a second time would take a second instance of it.
Target Classify(const std::wstring& path, Handle& device) {
    // A folder, and a file the user marked read-only (which a process with the right to
    // write it anyway, or Wine as root, would otherwise replace).
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
        return Target::Refused;
    device.reset(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!device.valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return Target::Absent;
        // A read-only file, one another program holds without sharing, a folder or a device
        // that refuses writing: not the program's to replace.
        return Target::Refused;
    }
    if (GetFileType(device.get()) == FILE_TYPE_DISK) {
        // Opening it for writing changed nothing; the file is replaced below.
        device.close();
        return Target::File;
    }
    return Target::Device;
}

}  // namespace

void ReplaceFile(const std::string& path, const std::string& bytes) {
    if (path.empty()) throw Error(UnableToCreateFileMessage(path));
    const std::wstring target = Utf8ToWide(path);

    Handle device;
    const Target kind = Classify(target, device);
    switch (kind) {
        case Target::Refused:
            throw Error(UnableToCreateFileMessage(path));
        case Target::Device:
            if (!WriteAll(device.get(), bytes) || !device.close())
                throw Error(kStreamWriteErrorMessage);
            return;
        case Target::Absent:
        case Target::File:
            break;
    }

    Handle file;
    std::wstring temporary;
    const DWORD refused = OpenNewFileBeside(target, file, temporary);
    if (!file.valid()) {
        // No right to make a file in the folder: an earlier report that opened for writing
        // above takes the bytes itself.
        if (kind == Target::File && refused == ERROR_ACCESS_DENIED) {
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
