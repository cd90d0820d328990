// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// What main() sets up around the main window: a clear exit where no display can be opened,
// and the window's orderly close when the system or the session asks the program to end.
#pragma once

#include <QtGlobal>

class QApplication;

namespace quillon {

class MainWindow;

// While it lives, a fatal message from Qt (which is what a display that cannot be opened
// gives while the application object is being made) prints one line naming DISPLAY and
// WAYLAND_DISPLAY and ends the process with exit code 1, without Qt's abort and core dump.
// When the fault is a platform plug-in that is not there (-platform nosuch), the line names
// it and the plug-ins that are, as Qt's own message does.
// Other messages of that time are held back and passed on when it goes.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

private:
    QtMessageHandler previous_;
};

// From here on, Qt's note that XDG_RUNTIME_DIR is unset (and which folder it takes instead)
// is not printed: where a session sets no such folder (su, a plain X server) the window has
// nothing wrong to tell the terminal. Every other message goes on as before.
void QuietUnsetRuntimeDirNote();

// A termination signal (SIGTERM, SIGINT, SIGHUP on Linux) or the end of the session closes
// the window as the user would, once whatever it is doing has finished, so that its close
// handler cleans up; the program then ends with exit code 0.
void CloseOnTermination(QApplication& app, MainWindow& window);

}  // namespace quillon
