// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The running system's services for the Windows program's windows: the install moment, the
// zone and clock, the regional settings, the login name, the folders and the shell from
// platform/windows, the export's rules from report/ and the feedback page from feedback/.

#include <memory>
#include <optional>
#include <string>

#include "feedback/feedback.h"
#include "platform/install_date_source.h"
#include "platform/open_default.h"
#include "platform/system_regional_settings.h"
#include "platform/system_time.h"
#include "report/report_export.h"
#include "win32/window_services.h"

namespace quillon::win32 {

WindowServices SystemWindowServices() {
    WindowServices s;
    s.installDate = MakeSystemInstallDateSource();
    s.offsets = std::make_shared<SystemUtcOffset>();
    s.clock = std::make_shared<SystemClock>();
    s.loadRegional = &LoadRegionalSettings;
    s.open = [](const std::string& text) { return OpenInDefaultApp(text); };
    s.exportToDesktop = [](const std::string& text) { ExportToDesktop(text); };
    s.exportBesideProgram = [](const std::string& text) { ExportBesideProgram(text); };
    s.exportToChosenPlace = [](const std::string& text, const ReportPathChooser& choose) {
        ExportToChosenPlace(text, [&](const ReportDialogSettings& settings) {
            return choose(settings.fileName, settings.folder);
        });
    };
    // One scratch folder for the run, settled when the window is made.
    auto scratch = std::make_shared<std::optional<ScratchFolder>>();
    s.prepareScratchFolder = [scratch] { scratch->emplace(ScratchDir()); };
    s.openFeedbackPage = [scratch] {
        if (!*scratch) scratch->emplace(ScratchDir());
        (*scratch)->openFeedbackPage();
    };
    s.cleanUpScratchFolder = [scratch] {
        if (*scratch) (*scratch)->cleanUp();
    };
    return s;
}

}  // namespace quillon::win32
