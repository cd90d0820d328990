// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's form dressed as the design shows it, beyond what main_window.ui sets: its
// pictures, a fixed frame with close and minimise only, the system's tooltip colours (followed
// when they change), the fonts, and its place in the middle of the screen. The main window and the
// start-up yardstick share it.
#pragma once

class QWidget;

namespace Ui {
class MainWindow;
}

namespace quillon {

// Dresses a window that ui.setupUi() has just filled.
void DressMainForm(QWidget& window, Ui::MainWindow& ui);

}  // namespace quillon
