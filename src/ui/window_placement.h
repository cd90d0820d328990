// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window goes when it first appears: centred on its screen's available area.
#pragma once

#include <QSize>

class QScreen;
class QWidget;

namespace quillon {

// Moves the window so that a frame of the given outer size sits centred on the screen's
// available area. move() places the frame's corner, so the outer size is what counts.
void CentreOnScreen(QWidget& window, const QScreen& screen, const QSize& outer);

}  // namespace quillon
