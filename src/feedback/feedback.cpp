// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "feedback/feedback.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/error.h"
#include "feedback/embedded_page.h"
#include "feedback/page_check.h"
#include "feedback/page_constants.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/path_syntax.h"
#include "platform/replace_file.h"

namespace quillon {

namespace {

// Only a regular file can be the page, and only with the page's exact bytes.
bool HoldsExactly(const std::string& path, const std::string& page) {
    if (!IsFile(path)) return false;
    std::optional<std::string> held = ReadFileBytes(path);
    if (!held) return false;
    const std::uint64_t size = held->size();
    const ReadPiece read = [&held]() { return std::exchange(held, std::string()); };
    return HoldsExactlyThePage(size, read, page);
}

}  // namespace

std::optional<std::string> ScratchDirIn(const std::optional<std::string>& profileFolder) {
    if (!profileFolder) return std::nullopt;
    const std::optional<std::string> profile = DeterminedFolder(*profileFolder, *profileFolder);
    if (!profile) return std::nullopt;
    return *profile + PathSeparator() + kScratchFolderName;
}

std::optional<std::string> ScratchDir() { return ScratchDirIn(ProfileFolder()); }

std::string PageFilePath(const std::string& scratchDir) {
    return scratchDir + PathSeparator() + kPageFileName;
}

std::string OwnPageFilePath(const std::string& scratchDir) {
    return scratchDir + PathSeparator() + kOwnPageFileName;
}

void ScratchFolder::openFeedbackPage(const PageOpener& open) {
    if (!path_) throw Error("Unable to determine the profile folder");

    // From the second click on the folder exists and this fails, which is fine; a folder
    // that could not be made shows up as the write's error.
    if (MakeDirectory(*path_)) madeFolder_ = true;

    std::string pagePath = PageFilePath(*path_);
    {
        const std::optional<std::string> page = EmbeddedPage();
        if (!page) throw Error(std::string("Resource \"") + kPageResourceName + "\" not found");
        // Only the program's own page (left by this run, another instance or a run ended by
        // Cancel) is replaced; a file of the user's with that name is not ours to write over,
        // and anything but a regular file (a FIFO, a device) is no page for the browser. The
        // user still gets the form, under the program's own name beside their file.
        const auto taken = [&page](const std::string& path) {
            return Exists(path) && !HoldsExactly(path, *page);
        };
        if (taken(pagePath)) {
            const std::string ownPath = OwnPageFilePath(*path_);
            if (taken(ownPath))
                throw Error("The feedback page cannot be written: \"" + std::string(kPageFileName) +
                            "\" and \"" + kOwnPageFileName + "\" in \"" + *path_ +
                            "\" are not the program's page, and they are kept as they are");
            pagePath = ownPath;
        }
        ReplaceFile(pagePath, *page);
        if (std::find(writtenPages_.begin(), writtenPages_.end(), pagePath) == writtenPages_.end())
            writtenPages_.push_back(pagePath);
    }

    open(pagePath);
}

void ScratchFolder::cleanUp() {
    if (!path_ || !IsDirectory(*path_)) return;

    if (!writtenPages_.empty()) {
        const std::optional<std::string> page = EmbeddedPage();
        for (const std::string& written : writtenPages_)
            if (page && HoldsExactly(written, *page)) RemoveFile(written);
    }
    if (madeFolder_) RemoveEmptyDirectory(*path_);
}

}  // namespace quillon
