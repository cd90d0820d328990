// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up: the main window's form as main_window.ui builds
// it and the window dresses it (the same geometry and widget classes: the material button,
// the result box, the three picture buttons and the export menu; the same window flags,
// background, fonts and pictures), and none of the program's own work: no system services, no
// regional settings, no scratch folder, no handlers. Whatever the program spends beyond this
// window is its own.
#include <QApplication>

#include "ui/main_form.h"
#include "ui_main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    Ui::MainWindow ui;
    ui.setupUi(&window);
    quillon::DressMainForm(window, ui);
    window.show();
    return app.exec();
}
