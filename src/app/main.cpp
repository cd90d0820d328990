// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <optional>

#include "app/startup.h"
#include "app/system.h"
#include "cli/command_line.h"
#include "platform/program_arguments.h"
#include "platform/qt_translations.h"
#include "ui/accessible_widgets.h"
#include "ui/main_window.h"

// Runs the command line's answer or, when the arguments ask for the window, starts Qt under a
// display guard and stays in its event loop.
int main(int argc, char* argv[]) {
    // Chosen before any application object exists: the command line needs no display.
    if (!quillon::WantsWindow(quillon::ProgramArguments(argc, argv)))
        return quillon::RunCommandLine(argc, argv);

    // Goes before the guard, which saves this filter as the handler to restore; swapped, reset()
    // would drop the filter.
    quillon::QuietUnsetRuntimeDirNote();
    // Optional, so that it can end before app does.
    std::optional<quillon::DisplayGuard> displayGuard(std::in_place);
    QApplication app(argc, argv);
    displayGuard.reset();
    quillon::InstallQtTranslations(app);
    quillon::InstallAccessibleFactories();

    // Declared after app, so destroyed before it.
    quillon::MainWindow window(quillon::SystemWindowServices());
    quillon::CloseOnTermination(app, window);
    window.show();
    return app.exec();
}
