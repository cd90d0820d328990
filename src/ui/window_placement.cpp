// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_placement.h"

#include <QScreen>
#include <QWidget>

namespace quillon {

void CentreOnScreen(QWidget& window, const QScreen& screen, const QSize& outer) {
    const QRect available = screen.availableGeometry();
    window.move(available.x() + (available.width() - outer.width()) / 2,
                available.y() + (available.height() - outer.height()) / 2);
}

}  // namespace quillon
