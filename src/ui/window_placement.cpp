// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_placement.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace quillon {

namespace {

// Places a window and holds it to a fixed frame. RefuseFullScreen installs a filter that watches
// for state changes and clears the large states again. The filter is a child of its window, so
// nobody has to remove or free it.
constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

class FullScreenRefusal : public QObject {
public:
    explicit FullScreenRefusal(QWidget& window) : QObject(&window), window_(&window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowStateChange &&
            (window_->windowState() & kLargeStates)) {
            // Asked back once the state change has run its course, as a separate request.
            QTimer::singleShot(0, this, [this] {
                // Clears only these two bits; a minimised window stays minimised.
                if (window_) window_->setWindowState(window_->windowState() & ~kLargeStates);
            });
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
};

}  // namespace

void CentreOnScreen(QWidget& window, const QScreen& screen, const QSize& outer) {
    const QRect available = screen.availableGeometry();
    // A frame 400 wide on an area 1920 wide starting at 100 goes to 100 + (1920 - 400) / 2 = 860.
    window.move(available.x() + (available.width() - outer.width()) / 2,
                available.y() + (available.height() - outer.height()) / 2);
}

Qt::WindowFlags FixedFrameFlags(Qt::WindowFlags flags) {
    return (flags | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint;
}

void RefuseFullScreen(QWidget& window) { window.installEventFilter(new FullScreenRefusal(window)); }

}  // namespace quillon
