// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the command line: the program's Qt libraries loaded, a bare
// QCoreApplication, one line on standard output, and the end. What `quillon --json` takes
// beyond this is the program's own work.
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>

int main(int argc, char* argv[]) {
    // References into Qt Widgets, Qt Gui and libm, so that a linker that drops unused
    // libraries keeps those the program loads.
    const void* volatile widgets = &QApplication::staticMetaObject;
    const void* volatile gui = &QGuiApplication::staticMetaObject;
    double (*volatile root)(double) = std::sqrt;
    (void)widgets;
    (void)gui;
    (void)root;
    QCoreApplication app(argc, argv);
    std::fputs("{\"yardstick\": true}\n", stdout);
    return 0;
}
