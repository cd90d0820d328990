// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The running system's services for the Windows program's windows, one call each into the
// layers below.

#include <memory>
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
    s.exportToChosenPlace = [](const std::string& text, const SaveDialog& dialog) {
        ExportToChosenPlace(text, dialog);
    };
    // The scratch folder of this run, settled when the window is made.
    auto scratch = std::make_shared<ScratchFolder>(std::nullopt);
    s.prepareScratchFolder = [scratch] { *scratch = ScratchFolder(ScratchDir()); };
    s.openFeedbackPage = [scratch] { scratch->openFeedbackPage(); };
    s.cleanUpScratchFolder = [scratch] { scratch->cleanUp(); };
    return s;
}

}  // namespace quillon::win32
