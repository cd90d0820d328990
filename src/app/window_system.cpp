// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <memory>

#include "app/system.h"
#include "platform/open_default.h"
#include "platform/system_regional_settings.h"
#include "report/report_export.h"
#include "ui/error_box.h"
#include "ui/main_window.h"

namespace quillon {

// Gathers the services of the Qt window: the same answer sources as the command line, with the
// window's own error box, opener and report sources added. Each call makes a new error box.
MainWindowServices SystemWindowServices() {
    MainWindowServices s;
    s.answer = SystemAnswerSources();
    s.loadRegional = LoadRegionalSettings;
    s.errorBox = std::make_shared<MessageErrorBox>();
    s.open = [](const std::string& text) { return OpenInDefaultApp(text); };
    s.report = SystemReportSources();
    return s;
}

}  // namespace quillon
