// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window goes when it first appears, centred on its screen's available area, and the
// fixed frame it keeps: the design never resizes, maximises or fills the screen with it.
#pragma once

#include <QSize>
#include <Qt>

class QScreen;
class QWidget;

namespace quillon {

// Moves the window so that a frame of the given outer size sits centred on the screen's
// available area. move() places the frame's corner, so the outer size is what counts.
void CentreOnScreen(QWidget& window, const QScreen& screen, const QSize& outer);

// The window flags of a fixed frame: on Windows a dialog frame without WS_THICKFRAME and
// WS_MAXIMIZEBOX, so that it can be neither dragged larger nor maximised.
Qt::WindowFlags FixedFrameFlags(Qt::WindowFlags flags);

// Undoes a maximised or full-screen state the window manager grants on request (a window
// manager's own key, `wmctrl -b add,fullscreen`): size hints stop a maximise, not that.
void RefuseFullScreen(QWidget& window);

}  // namespace quillon
