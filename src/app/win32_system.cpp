// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <memory>
#include <string>

#include "app/system.h"
#include "feedback/feedback.h"
#include "platform/open_default.h"
#include "platform/system_regional_settings.h"
#include "report/report_export.h"
#include "win32/window_services.h"

namespace quillon {

win32::WindowServices SystemWindowServices() {
    win32::WindowServices s;
    s.answer = SystemAnswerSources();
    s.loadRegional = &LoadRegionalSettings;
    s.open = [](const std::string& text) { return OpenInDefaultApp(text); };
    s.report = SystemReportSources();
    // The scratch folder of this run, settled when the window is made.
    auto scratch = std::make_shared<ScratchFolder>(std::nullopt);
    s.prepareScratchFolder = [scratch] { *scratch = ScratchFolder(ScratchDir()); };
    s.openFeedbackPage = [scratch] { scratch->openFeedbackPage(); };
    s.cleanUpScratchFolder = [scratch] { scratch->cleanUp(); };
    return s;
}

}  // namespace quillon
