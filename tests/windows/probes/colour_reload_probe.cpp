// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the Windows program's own process: a change of the system colours, made as the
// Colours control panel makes it (SetSysColors, which sends WM_SYSCOLORCHANGE to every
// top-level window), turns the open main window to the new tooltip background and text.
// The colours are put back before the probe ends. Prints what it saw; exit code 0 when the
// window followed.
#include <windows.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "app/system.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quillon::MainWindow window(quillon::SystemWindowServices());
    window.show();
    QApplication::processEvents();
    const QColor before = window.palette().color(QPalette::Window);

    INT elements[] = {COLOR_INFOBK, COLOR_INFOTEXT};
    const COLORREF saved[] = {GetSysColor(COLOR_INFOBK), GetSysColor(COLOR_INFOTEXT)};
    const COLORREF changed[] = {RGB(40, 40, 72), RGB(240, 240, 200)};
    if (!SetSysColors(2, elements, changed)) {
        std::printf("SetSysColors failed\n");
        return 1;
    }
    const QColor wanted(40, 40, 72);
    QElapsedTimer waited;
    waited.start();
    while (window.palette().color(QPalette::Window) != wanted && waited.elapsed() < 5000)
        QApplication::processEvents();
    const QColor after = window.palette().color(QPalette::Window);
    const QColor text = window.palette().color(QPalette::WindowText);
    SetSysColors(2, elements, saved);

    std::printf("window %s -> %s, text %s, after %lld ms\n", qPrintable(before.name()),
                qPrintable(after.name()), qPrintable(text.name()),
                static_cast<long long>(waited.elapsed()));
    std::fflush(stdout);
    return after == wanted && text == QColor(240, 240, 200) ? 0 : 1;
}
