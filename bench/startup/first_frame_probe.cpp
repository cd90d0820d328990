// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a start-up bench executable beside its main(): reports when the first frame
// of the first window has been painted, then ends the process. It hooks in when the
// application object is built, so main() stays exactly the program's own.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class FirstFrameProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            auto* window = static_cast<QWidget*>(watched);
            // The window is painted before its children, all in one pass that ends with
            // the flush to the screen; a zero timer fires once that pass is over.
            QTimer::singleShot(0, [window] {
                const long long frame = MonotonicNs();
                // Widgets inside the window; pop-up menus are windows of their own.
                int widgets = 0;
                for (const QWidget* child : window->findChildren<QWidget*>())
                    widgets += child->isWindow() ? 0 : 1;
                std::printf("frame_ns %lld widgets %d size %dx%d\n", frame, widgets,
                            window->width(), window->height());
                std::fflush(stdout);
                // Tearing down is not part of start-up; the peak has been reached.
                _exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void InstallFirstFrameProbe() { qApp->installEventFilter(new FirstFrameProbe(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstFrameProbe)
