// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <optional>

#include "platform/qt_translations.h"
#include "ui/main_window.h"
#include "ui/startup.h"

int main(int argc, char* argv[]) {
    // Held in an optional so that it can end early: the guard exists before QApplication is
    // constructed and is gone before translations or the window are touched.
    std::optional<quillon::DisplayGuard> displayGuard(std::in_place);
    QApplication app(argc, argv);
    displayGuard.reset();
    quillon::InstallQtTranslations(app);

    quillon::MainWindow window;
    quillon::CloseOnTermination(app, window);
    window.show();
    return app.exec();
}
