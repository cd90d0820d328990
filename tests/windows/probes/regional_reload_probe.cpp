// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the Windows program's own process: a WM_SETTINGCHANGE "intl" broadcast makes the
// main window read the regional settings again. Windows (and Wine) give a running process
// the user's new settings through its thread locale, so the probe switches that locale to
// Finnish, as a change of the regional settings would, then broadcasts the announcement.
// Prints what it saw; exit code 0 when the window reloaded and shows Finnish month names.
#include <windows.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <string>

#include "app/system.h"
#include "platform/system_regional_settings.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int loads = 0;
    quillon::MainWindowServices services = quillon::SystemWindowServices();
    services.loadRegional = [&loads] {
        ++loads;
        return quillon::LoadRegionalSettings();
    };
    quillon::MainWindow window(services);
    window.show();
    QApplication::processEvents();
    const std::string before = window.regionalSettings().longMonthNames[0];
    const int loadsBefore = loads;

    SetThreadLocale(MAKELCID(MAKELANGID(LANG_FINNISH, SUBLANG_FINNISH_FINLAND), SORT_DEFAULT));
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 5000, &answer);
    QElapsedTimer waited;
    waited.start();
    while (loads == loadsBefore && waited.elapsed() < 5000) QApplication::processEvents();

    const std::string after = window.regionalSettings().longMonthNames[0];
    std::printf("loads %d -> %d, January '%s' -> '%s', separator '%c'\n", loadsBefore, loads,
                before.c_str(), after.c_str(), window.regionalSettings().timeSeparator);
    std::fflush(stdout);
    return loads > loadsBefore && after == "tammikuu" ? 0 : 1;
}
