// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the Windows program's own process: a WM_SETTINGCHANGE "intl" broadcast makes the
// main window read the regional settings again. Windows (and Wine) give a running process
// the user's new settings through its thread locale, so the probe switches that locale to
// Finnish, as a change of the regional settings would, then broadcasts the announcement and
// presses "Obtener Fechas" as BM_CLICK does. Prints what it saw; exit code 0 when the window
// reloaded and its result box, read back with WM_GETTEXT, names the Finnish month.
#include <cstdio>
#include <memory>
#include <string>

#include "app/system.h"
#include "core/install_history.h"
#include "probe_window.h"
#include "win32/form_layout.h"
#include "win32/main_window.h"

namespace {

// 2019-09-05 13:25:41 UTC, whatever the registry holds.
quillon::InstallHistory FixedInstallMoment() {
    quillon::InstallHistory history;
    history.current = quillon::InstallDateAnswer::OfCount(1567689941);
    return history;
}

}  // namespace

int main() {
    probe::StartAsTheProgram();
    int loads = 0;
    quillon::win32::WindowServices services = quillon::SystemWindowServices();
    services.answer.readInstall = FixedInstallMoment;
    const auto load = services.loadRegional;
    services.loadRegional = [&loads, load] {
        ++loads;
        return load();
    };
    quillon::win32::MainWindow window(services);
    HWND main = window.create(GetModuleHandleW(nullptr));
    if (!main) {
        std::printf("no main window\n");
        return 1;
    }
    ShowWindow(main, SW_SHOWNOACTIVATE);
    probe::PumpUntil([] { return false; }, 300);
    const std::string before = window.regionalSettings().longMonthNames[0];
    const int loadsBefore = loads;

    SetThreadLocale(MAKELCID(MAKELANGID(LANG_FINNISH, SUBLANG_FINNISH_FINLAND), SORT_DEFAULT));
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 5000, &answer);
    probe::PumpUntil([&] { return loads > loadsBefore; });

    SendMessageW(GetDlgItem(main, quillon::win32::kGetDatesButton), BM_CLICK, 0, 0);
    const std::string result = probe::ControlText(GetDlgItem(main, quillon::win32::kResultMemo));
    const std::string after = window.regionalSettings().longMonthNames[0];
    const bool finnish = result.find("syyskuu") != std::string::npos;
    std::printf("loads %d -> %d, January '%s' -> '%s', separator '%c', result box %s\n",
                loadsBefore, loads, before.c_str(), after.c_str(),
                window.regionalSettings().timeSeparator, finnish ? "in Finnish" : result.c_str());
    std::fflush(stdout);
    DestroyWindow(main);
    return loads > loadsBefore && after == "tammikuu" && finnish ? 0 : 1;
}
