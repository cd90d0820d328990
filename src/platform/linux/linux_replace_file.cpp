// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file on Linux with the system's own calls, so that the path reaches the system
// as the bytes given: a name is bytes there, and one that is no UTF-8 would become another
// name on its way through any text type. The bytes go to a new file beside the target, which
// is synced and then renamed over it. A link is followed to the file it names, so the link
// stays; a folder that refuses a new file leaves a writable report to be written in place.

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "core/error.h"
#include "platform/file_owner.h"
#include "platform/linux/linux_files.h"
#include "platform/replace_file.h"

namespace quillon {

namespace {

// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;

// The folder part of the path, with its slash ("" for a bare name).
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The path with its last part's links followed to what they name, which need not exist yet:
// the report goes where the link points and the link stays. Empty when there is a loop.
std::string WithoutFinalLinks(const std::string& path) {
    std::string current = path;
    for (int followed = 0; followed <= kMostLinks; ++followed) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return current;
        target.resize(static_cast<std::size_t>(length));
        current = target[0] == '/' ? target : FolderOf(current) + target;
    }
    return {};
}

std::string RandomSuffix() {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char random[6] = {};
    if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        unsigned long seed = static_cast<unsigned long>(now.tv_nsec) ^
                             (static_cast<unsigned long>(::getpid()) << 16);
        for (unsigned char& byte : random) {
            seed = seed * 6364136223846793005ul + 1442695040888963407ul;
            byte = static_cast<unsigned char>(seed >> 33);
        }
    }
    std::string suffix = ".";
    for (const unsigned char byte : random) suffix += kLetters[byte % (sizeof kLetters - 1)];
    return suffix;
}

// A new file beside the target under a name no file has yet: the descriptor, or -1 with errno
// set by the last attempt.
int OpenNewFileBeside(const std::string& target, std::string& name) {
    const std::string folder = FolderOf(target);
    // Room for the suffix within the system's longest name.
    const std::string base = target.substr(folder.size(), 200);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + base + RandomSuffix();
        const int fd = ::open(
            name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void SyncAndClose(int fd) {
    const bool synced = ::fsync(fd) == 0;
    // Linux closes the descriptor even when close() reports an error, so there is no retry.
    const bool closed = ::close(fd) == 0 || errno == EINTR;
    if (!synced || !closed) throw Error(kStreamWriteErrorMessage);
}

// The report itself emptied and written, where its folder takes no new file: a failure part
// way leaves what was written so far, and is reported like any other.
void WriteInPlace(const std::string& path, const std::string& target, const struct stat& earlier,
                  const std::string& bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw Error(UnableToCreateFileMessage(path));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != earlier.st_dev ||
        st.st_ino != earlier.st_ino) {
        ::close(fd);
        throw Error(UnableToCreateFileMessage(path));
    }
    try {
        if (::ftruncate(fd, 0) != 0) throw Error(kStreamWriteErrorMessage);
        WriteAll(fd, bytes);
    } catch (const Error&) {
        ::close(fd);
        throw;
    }
    SyncAndClose(fd);
}

// The rename is on the disk too; a folder that cannot be synced is no failure of the report.
void SyncFolderOf(const std::string& target) {
    const std::string folder = FolderOf(target);
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    [[maybe_unused]] const int synced = ::fsync(fd);
    ::close(fd);
}

}  // namespace

void ReplaceFile(const std::string& path, const std::string& bytes) {
    if (path.empty()) throw Error(UnableToCreateFileMessage(path));
    struct stat earlier {};
    const bool exists = ::stat(path.c_str(), &earlier) == 0;
    // A loop of links names no file: a file put in the link's place would destroy the link.
    if (!exists && errno == ELOOP)
        throw Error(UnableToCreateFileMessage(path, std::strerror(ELOOP)));
    switch (WriteWayFor(TargetKindOf(path))) {
        case WriteWay::Refuse:
            throw Error(UnableToCreateFileMessage(path));
        case WriteWay::WriteInto:
            WriteInto(path, bytes);
            return;
        case WriteWay::ReplaceInOneStep:
            break;
    }
    const std::string target = WithoutFinalLinks(path);
    if (target.empty()) throw Error(UnableToCreateFileMessage(path, std::strerror(ELOOP)));
    // A rename replaces a file the user may not write as readily as any other, so such a file
    // is refused before anything is written.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        throw Error(UnableToCreateFileMessage(path));

    std::string temporary;
    const int fd = OpenNewFileBeside(target, temporary);
    if (fd < 0) {
        // No right to make a file in the folder: the report that may be written takes the bytes
        // itself, as any editor saves there.
        if (exists && (errno == EACCES || errno == EPERM)) {
            WriteInPlace(path, target, earlier, bytes);
            return;
        }
        throw Error(UnableToCreateFileMessage(path));
    }
    // The replacement keeps the earlier file's owner where the process may set it (as root),
    // and its mode.
    if (exists)
        GiveOwner(fd, FileOwner{earlier.st_uid, earlier.st_gid,
                                static_cast<unsigned>(earlier.st_mode & 07777)});
    try {
        try {
            WriteAll(fd, bytes);
        } catch (const Error&) {
            ::close(fd);
            throw;
        }
        // The data reaches the disk before the file takes the target's place.
        SyncAndClose(fd);
    } catch (const Error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw Error(UnableToCreateFileMessage(path));
    }
    SyncFolderOf(target);
}

}  // namespace quillon
