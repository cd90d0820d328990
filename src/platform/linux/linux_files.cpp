// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Paths and files on Linux: the slash, owners by number, and devices and the streams the
// process was handed written into.

#include "platform/linux/linux_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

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

bool IsDevice(mode_t mode) { return S_ISCHR(mode) || S_ISBLK(mode); }

// Whether the descriptor is one the process inherited and is open on that very file.
std::optional<HandedStream> HandedStreamFrom(int fd, const struct stat& file) {
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags < 0 || (flags & FD_CLOEXEC) != 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_dev != file.st_dev || st.st_ino != file.st_ino)
        return std::nullopt;
    const int access = ::fcntl(fd, F_GETFL);
    return HandedStream{fd, access >= 0 && (access & O_ACCMODE) != O_RDONLY};
}

}  // namespace

std::optional<HandedStream> HandedStreamOn(const struct stat& file) {
    if (IsDevice(file.st_mode)) return std::nullopt;
    std::optional<HandedStream> found;
    const auto consider = [&](int fd) {
        const std::optional<HandedStream> stream = HandedStreamFrom(fd, file);
        if (stream && (!found || (stream->writable && !found->writable))) found = stream;
    };
    if (DIR* const folder = ::opendir("/proc/self/fd")) {
        const int own = ::dirfd(folder);
        while (const dirent* entry = ::readdir(folder)) {
            char* end = nullptr;
            const long fd = std::strtol(entry->d_name, &end, 10);
            if (end == entry->d_name || *end != '\0' || fd == own || fd > INT_MAX) continue;
            consider(static_cast<int>(fd));
        }
        ::closedir(folder);
    } else {
        // No /proc: the descriptors a shell hands over are the low ones.
        for (int fd = 0; fd < 256; ++fd) consider(fd);
    }
    return found;
}

void WriteAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw Error(kStreamWriteErrorMessage);
        done += static_cast<std::size_t>(n);
    }
}

TargetKind TargetKindOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return TargetKind::Missing;
    // A file the caller's stream is open on is written into, like any other stream.
    if (S_ISREG(st.st_mode) && HandedStreamOn(st)) return TargetKind::Other;
    return KindOfMode(st.st_mode);
}

void WriteInto(const std::string& path, const std::string& bytes) {
    struct stat handed {};
    const std::optional<HandedStream> stream =
        !path.empty() && ::stat(path.c_str(), &handed) == 0 ? HandedStreamOn(handed) : std::nullopt;
    if (stream) {
        if (S_ISDIR(handed.st_mode)) throw Error(UnableToCreateFileMessage(path));
        if (!stream->writable) throw Error(UnableToCreateFileMessage(path, kProgramInputReason));
        // Written at the stream's own offset (appended where the caller opened it so), and left
        // open for the caller.
        WriteAll(stream->descriptor, bytes);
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
