// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// A main window that touches nothing of the system, for tests that only look at it: a fixed
// install moment and clock in UTC, Spanish regional settings, an error box that answers OK,
// no desktop and no program folder to export to, a hand-over that opens nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "support/dates.h"
#include "support/fakes.h"
#include "ui/main_window.h"

namespace quillon::test {

struct OkErrorBox : ErrorBox {
    Choice show(const QString&, const QString&) override { return Choice::Ok; }
    void inform(const QString&, const QString&) override {}
};

inline std::unique_ptr<MainWindow> MakeStillWindow(std::shared_ptr<FixedInstallDate> source,
                                                   SerialDateTime now) {
    MainWindowServices s;
    s.answer.readInstall = CurrentOnly(std::move(source));
    s.answer.offsets = std::make_shared<FixedOffset>(0);
    s.answer.clock = std::make_shared<FixedClock>(now);
    s.loadRegional = [] { return Spanish(); };
    s.errorBox = std::make_shared<OkErrorBox>();
    s.open = [](const std::string&) { return true; };
    s.report.userName = [] { return std::string("usuario"); };
    s.report.desktopFolder = [] { return std::optional<std::string>(); };
    s.report.executablePath = [] { return std::string("/nonexistent/quillon"); };
    s.report.workingDirectory = [] { return std::string("/nonexistent"); };
    return std::make_unique<MainWindow>(std::move(s));
}

}  // namespace quillon::test
