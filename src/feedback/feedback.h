// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The feedback button and the clean-up at close: the embedded contact page is written as
// comentarios.html into the scratch folder "temp" in the user's profile folder and handed
// to the default application; closing the main window takes away what that run put there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/open_default.h"

namespace quillon {

// The profile folder, one separator and "temp". Empty when the profile folder cannot be
// determined, is the root of a drive or is not an absolute path, so that nothing is ever
// written at a root or in whatever the working folder happens to be.
std::optional<std::string> ScratchDir();
std::optional<std::string> ScratchDirIn(const std::optional<std::string>& profileFolder);

// scratchDir, one separator and "comentarios.html"; and the name the page takes where that
// file is the user's, "comentarios-quillon.html".
std::string PageFilePath(const std::string& scratchDir);
std::string OwnPageFilePath(const std::string& scratchDir);

// Receives the page file's path; its result is not looked at.
using PageOpener = std::function<bool(const std::string& path)>;

// The scratch folder of one run, and what this run did in it, so that the clean-up at close
// undoes that and nothing else: the folder may be the user's own (under Wine it is %TEMP%),
// and another instance may have handed its page to the browser a moment ago.
class ScratchFolder {
public:
    explicit ScratchFolder(std::optional<std::string> path) : path_(std::move(path)) {}

    // Empty when the profile folder cannot be determined.
    const std::optional<std::string>& path() const { return path_; }

    // The feedback click. Creates the scratch folder (one level; a folder already there is
    // fine), replaces the page file with the embedded page, then hands its path to open. A
    // comentarios.html that is not the program's page is the user's and is never written
    // over: the page then goes beside it as comentarios-quillon.html, unless that too is a
    // file of the user's. Raises Error: the profile folder cannot be determined (nothing
    // written); Resource "comentarios" not found; both names taken by the user's own files
    // (the message names them and the folder; both stay); Unable to create file "<page file
    // path>"; Stream write error (the earlier page file, if any, stays as it was). Nothing
    // is opened after an error.
    void openFeedbackPage(const PageOpener& open = OpenInDefaultApp);

    // The clean-up when the main window closes: deletes each page file this run wrote, under
    // either name, that still holds exactly the embedded page, then the folder if this
    // run made it and that left it empty. Other files are never touched; failures are silent.
    void cleanUp();

private:
    std::optional<std::string> path_;
    bool madeFolder_ = false;
    std::vector<std::string> writtenPages_;  // under either name, each once
};

}  // namespace quillon
