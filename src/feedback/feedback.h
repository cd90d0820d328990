// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The feedback button and the clean-up at close: the embedded contact page is written as
// comentarios.html into the scratch folder "temp" in the user's profile folder and handed
// to the default application; closing the main window clears the folder away again.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/open_default.h"

namespace quillon {

// The profile folder, one separator and "temp". Empty when the profile folder cannot be
// determined, is the root of a drive or is not an absolute path, so that nothing is ever
// written at a root or in whatever the working folder happens to be.
std::optional<std::string> ScratchDir();
std::optional<std::string> ScratchDirIn(const std::optional<std::string>& profileFolder);

// scratchDir, one separator and "comentarios.html".
std::string PageFilePath(const std::string& scratchDir);

// Receives the page file's path; its result is not looked at.
using PageOpener = std::function<bool(const std::string& path)>;

// The feedback click. Creates the scratch folder (one level; a folder already there is
// fine), replaces the page file with the embedded page, then hands its path to open.
// Raises Error: the profile folder cannot be determined (nothing written);
// Resource "comentarios" not found; Unable to create file "<page file path>";
// Stream write error (the earlier page file, if any, stays as it was). Nothing is opened
// after an error.
void OpenFeedbackPage(const std::optional<std::string>& scratchDir,
                      const PageOpener& open = OpenInDefaultApp);

// The clean-up when the main window closes. When scratchDir is an existing folder, deletes
// comentarios.html in it if its bytes are exactly the embedded page (a user's own file of
// that name stays), then removes the folder if that left it empty. Other files are never
// touched; failures are silent.
void CleanUpScratchDir(const std::optional<std::string>& scratchDir);

}  // namespace quillon
