// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace quillon::test {

namespace {

// Reads errno at the moment of the call, so it has to follow straight after the failed system
// call, before another call can change errno.
std::string Reason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Reads the inode flags, changes the immutable bit and writes them back. Setting flags replaces
// the whole set, so the others have to be read first or they would be lost. why is written only on
// failure.
bool SetImmutable(const std::string& path, bool on, std::string& why) {
    // Opened read-only because a file that is already immutable refuses to open for writing, and
    // clearing the bit goes through this open too. O_NONBLOCK keeps the open from waiting if the
    // path is a FIFO.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = Reason("open");
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    // Taken before the close, which could overwrite errno.
    if (!done) why = Reason("immutable attribute (chattr +i) not available");
    ::close(fd);
    return done;
}

}  // namespace

bool IsRoot() { return ::geteuid() == 0; }

ScratchFolder::ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quillon-report-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs a writable,
    // null-terminated copy of the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error(Reason("mkdtemp"));
    path_ = buffer.data();
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out errors that buffering would hide, such as a full disk, while they
    // can still be thrown. A failed open ends here as well, because the stream is already in a
    // failed state.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

bool Exists(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a symbolic link counts as existing even when its target is
    // gone.
    return ::lstat(path.c_str(), &info) == 0;
}

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    // A folder that cannot be opened gives an empty set, just like an empty folder.
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.insert(name);
    }
    ::closedir(dir);
    return names;
}

const char* LockMeansName(LockMeans means) {
    switch (means) {
        case LockMeans::PermissionBits:
            return "permission bits";
        case LockMeans::Immutable:
            return "immutable attribute";
        case LockMeans::ReadOnlyBindMount:
            return "read-only bind mount";
    }
    return "?";
}

std::vector<LockMeans> LockMeansForThisUser() {
    if (IsRoot()) return {LockMeans::Immutable, LockMeans::ReadOnlyBindMount};
    return {LockMeans::PermissionBits};
}

WriteLock::WriteLock(std::string path, LockMeans means) : path_(std::move(path)), means_(means) {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) {
        why_ = Reason("stat");
        return;
    }
    // Drops the file type and keeps the permission bits with setuid, setgid and sticky, so the
    // destructor can put back the exact mode.
    mode_ = info.st_mode & 07777;
    switch (means_) {
        case LockMeans::PermissionBits:
            // Clears write permission for owner, group and others: 0755 becomes 0555 and 0644
            // becomes 0444.
            ok_ = ::chmod(path_.c_str(), mode_ & ~0222u) == 0;
            if (!ok_) why_ = Reason("chmod");
            break;
        case LockMeans::Immutable:
            ok_ = SetImmutable(path_, true, why_);
            break;
        case LockMeans::ReadOnlyBindMount:
            // Two steps, because Linux ignores the read-only flag when a bind mount is first made;
            // the remount below applies it.
            ok_ = ::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0;
            if (!ok_) {
                why_ = Reason("bind mount");
                break;
            }
            ok_ = ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                          nullptr) == 0;
            // The destructor does nothing when ok_ is false, so the writable bind mount has to be
            // taken away here.
            if (!ok_) {
                why_ = Reason("read-only remount of a bind mount");
                ::umount2(path_.c_str(), MNT_DETACH);
            }
            break;
    }
}

WriteLock::~WriteLock() {
    if (!ok_) return;
    std::string ignored;
    switch (means_) {
        case LockMeans::PermissionBits:
            ::chmod(path_.c_str(), mode_);
            break;
        case LockMeans::Immutable:
            SetImmutable(path_, false, ignored);
            break;
        case LockMeans::ReadOnlyBindMount:
            ::umount2(path_.c_str(), MNT_DETACH);
            break;
    }
}

TmpfsMount::TmpfsMount(std::string folder, const std::string& options)
    : folder_(std::move(folder)), options_(options) {
    if (!IsRoot()) {
        why_ = "mounting a size-limited tmpfs needs root";
        return;
    }
    ok_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options_.c_str()) == 0;
    if (!ok_) why_ = Reason("mount -t tmpfs");
}

TmpfsMount::~TmpfsMount() {
    // A lazy unmount detaches the folder at once even if something still holds a file open in it.
    if (ok_) ::umount2(folder_.c_str(), MNT_DETACH);
}

bool TmpfsMount::RemountReadOnly() {
    return ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, options_.c_str()) ==
           0;
}

unsigned long long TmpfsMount::FreeBytes() const {
    struct statvfs info {};
    if (::statvfs(folder_.c_str(), &info) != 0) return 0;
    // f_bavail counts blocks of f_frsize bytes. The cast comes first so that the product is
    // computed in the wide type.
    return static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
}

bool TmpfsMount::FillLeaving(unsigned long long keepFree, const std::string& fillerName) {
    const int fd = ::open((folder_ + "/" + fillerName).c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::vector<char> page(4096, 'x');
    // Free space is asked again after each write because tmpfs hands out whole pages. With 20480
    // bytes free and keepFree 8192, three writes of 4096 end the loop.
    while (FreeBytes() > keepFree) {
        const unsigned long long room = FreeBytes() - keepFree;
        const size_t chunk = room < page.size() ? static_cast<size_t>(room) : page.size();
        if (::write(fd, page.data(), chunk) <= 0) break;  // full
    }
    ::close(fd);
    return FreeBytes() <= keepFree;
}

}  // namespace quillon::test
