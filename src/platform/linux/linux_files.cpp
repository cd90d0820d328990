// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Paths and files on Linux: the slash, owners by number, and devices written into.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/error.h"
#include "platform/file_owner.h"
#include "platform/path_syntax.h"
#include "platform/write_target.h"

namespace quillon {

const char* PathSeparator() { return "/"; }

const char* NativePathDelimiters() { return kPosixPathDelimiters; }

std::optional<FileOwner> OwnerOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileOwner{st.st_uid, st.st_gid, static_cast<unsigned>(st.st_mode & 07777)};
}

void GiveOwner(int fileDescriptor, const FileOwner& owner) {
    struct stat st {};
    if (::fstat(fileDescriptor, &st) != 0) return;
    if (st.st_uid != owner.user || st.st_gid != owner.group) {
        // EPERM for an ordinary user is the expected answer, not an error worth a box.
        [[maybe_unused]] const int changed = ::fchown(
            fileDescriptor, static_cast<uid_t>(owner.user), static_cast<gid_t>(owner.group));
    }
    // After the owner, since a change of owner clears the set-id bits.
    if ((st.st_mode & 07777) != owner.mode || (owner.mode & 06000) != 0) {
        [[maybe_unused]] const int changed =
            ::fchmod(fileDescriptor, static_cast<mode_t>(owner.mode));
    }
}

namespace {

TargetKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return TargetKind::Regular;
    if (S_ISDIR(mode)) return TargetKind::Directory;
    return TargetKind::Other;
}

// The descriptor that "/dev/stdout", "/dev/stderr", "/dev/fd/N" or "/proc/self/fd/N" names in
// this process. Such a name means the stream the caller handed over, also when it is a file
// ("quillon --json /dev/stdout >> log"): it is written at its own offset, never reopened
// from the start or replaced.
int OwnDescriptorOf(const std::string& path) {
    if (path == "/dev/stdout") return 1;
    if (path == "/dev/stderr") return 2;
    for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        const std::string start(prefix);
        if (path.compare(0, start.size(), start) != 0 || path.size() == start.size()) continue;
        int fd = 0;
        for (std::size_t i = start.size(); i < path.size(); ++i) {
            if (path[i] < '0' || path[i] > '9' || fd > 100000) return -1;
            fd = fd * 10 + (path[i] - '0');
        }
        return fd;
    }
    return -1;
}

void WriteAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw Error(kStreamWriteErrorMessage);
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

TargetKind TargetKindOf(const std::string& path) {
    struct stat st {};
    if (const int fd = OwnDescriptorOf(path); fd >= 0) {
        if (::fstat(fd, &st) != 0) return TargetKind::Missing;
        return S_ISDIR(st.st_mode) ? TargetKind::Directory : TargetKind::Other;
    }
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return TargetKind::Missing;
    return KindOfMode(st.st_mode);
}

void WriteInto(const std::string& path, const std::string& bytes) {
    if (const int own = OwnDescriptorOf(path); own >= 0) {
        struct stat st {};
        if (::fstat(own, &st) != 0 || S_ISDIR(st.st_mode))
            throw Error(UnableToCreateFileMessage(path));
        WriteAll(own, bytes);
        return;
    }
    // No O_CREAT and no O_TRUNC: what is written into must already be there, and a regular
    // file that took its place meanwhile is not cut short. A FIFO's open waits for a reader,
    // as any Unix tool's does.
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) throw Error(UnableToCreateFileMessage(path));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || KindOfMode(st.st_mode) != TargetKind::Other) {
        ::close(fd);
        throw Error(UnableToCreateFileMessage(path));
    }
    try {
        WriteAll(fd, bytes);
    } catch (const Error&) {
        ::close(fd);
        throw;
    }
    // Linux closes the descriptor even when close() reports an error, so there is no retry.
    if (::close(fd) != 0 && errno != EINTR) throw Error(kStreamWriteErrorMessage);
}

}  // namespace quillon
