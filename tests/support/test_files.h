// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Real files for the report tests: a scratch folder, whole-file reads and writes, and the ways
// to make a folder or a file unwritable that hold for root too (root ignores permission bits,
// not the immutable attribute or a read-only mount).
#pragma once

#include <set>
#include <string>
#include <vector>

namespace quillon::test {

bool IsRoot();

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);
// The names in a folder, as the system spells them.
std::set<std::string> Names(const std::string& folder);

// The ways to keep a file or folder from being written: permission bits (which root
// ignores), the immutable attribute (chattr +i) and a read-only bind mount of the path onto
// itself (both hold for root).
enum class LockMeans { PermissionBits, Immutable, ReadOnlyBindMount };
const char* LockMeansName(LockMeans means);

// The means that hold for the user running the tests: permission bits for an ordinary user,
// the other two for root.
std::vector<LockMeans> LockMeansForThisUser();

// Keeps a file or folder from being written while it lives. ok() is false, with the reason in
// why(), when the means cannot be used here.
class WriteLock {
public:
    WriteLock(std::string path, LockMeans means);
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }

private:
    std::string path_;
    LockMeans means_;
    bool ok_ = false;
    unsigned mode_ = 0;
    std::string why_;
};

// A size-limited tmpfs mounted on a folder while it lives (needs root).
class TmpfsMount {
public:
    TmpfsMount(std::string folder, const std::string& options);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }
    bool RemountReadOnly();
    // Bytes that an unprivileged writer may still use.
    unsigned long long FreeBytes() const;
    // Writes a filler file until at most `keepFree` bytes are left; false if it could not.
    bool FillLeaving(unsigned long long keepFree, const std::string& fillerName = "filler");

private:
    std::string folder_;
    std::string options_;
    bool ok_ = false;
    std::string why_;
};

}  // namespace quillon::test
