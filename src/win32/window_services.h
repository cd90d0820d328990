// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// What the Windows program's windows reach of the system, each through one seam, so that the
// windows hold no logic of their own and tests can hand them fakes: the install moment, the
// zone and clock, the regional settings, the export destinations' sources, the feedback page and
// the shell's default action. app/win32_system.cpp wires the running system's.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/answer.h"
#include "core/regional_settings.h"
#include "report/report_export.h"

namespace quillon::win32 {

struct WindowServices {
    AnswerSources answer;
    std::function<RegionalSettings()> loadRegional;
    // Hands a path or web address to the default application (the About dialog's links).
    std::function<bool(const std::string&)> open;
    // Who is logged in and where the export destinations are, as the Qt window has them.
    ReportSources report;
    // The scratch folder settled when the window is made, the feedback button, and the
    // folder's clean-up when the window closes.
    std::function<void()> prepareScratchFolder;
    std::function<void()> openFeedbackPage;
    std::function<void()> cleanUpScratchFolder;
};

}  // namespace quillon::win32
