// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux way in: the services that Qt provides there want its application object.

#include <QCoreApplication>

#include "app/system.h"
#include "platform/program_arguments.h"

namespace quillon {

int RunCommandLine(int argc, char** argv) {
    // Qt Core only: the command needs no display, and works where none is set.
    const QCoreApplication app(argc, argv);
    return RunCommandLine(ProgramArguments(argc, argv));
}

}  // namespace quillon
