// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what the main window costs: one frame of the "Obtener Fechas" ripple, building the
// button's blurred layers, and constructing the window. Figures only; nothing is asserted.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QVariantAnimation>
#include <cstdio>
#include <functional>

#include "app/system.h"
#include "ui/main_window.h"
#include "ui/material_button.h"

using namespace quillon;

namespace {

// Mean microseconds per run of f over n runs, after one warm-up run.
double MeanMicroseconds(int n, const std::function<void(int)>& f) {
    // The warm-up passes index 0 and the timed loop starts at 0 again, so f must accept the same
    // index twice in a row. It runs n + 1 times in all, and n must be positive because the total
    // is divided by it.
    f(0);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < n; ++i) f(i);
    return static_cast<double>(timer.nsecsElapsed()) / 1000.0 / n;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    // Started ahead of the services, so the first figure includes building them; the later windows
    // reuse the same ones.
    QElapsedTimer first;
    first.start();
    const MainWindowServices services = SystemWindowServices();
    auto firstForm = std::make_unique<MainWindow>(services);
    const double firstFormMs = static_cast<double>(first.nsecsElapsed()) / 1e6;
    // Destroyed after its time was taken, so the first figure leaves out the teardown.
    firstForm.reset();
    // Each run also destroys its window, so this mean covers construction and destruction
    // together.
    const double formUs = MeanMicroseconds(20, [&](int) { MainWindow form(services); });

    MaterialButton button;
    button.setText(QStringLiteral("Obtener Fechas"));
    button.setRoundBorders(22);
    button.resize(362, 51);
    QImage frame(button.size(), QImage::Format_ARGB32_Premultiplied);
    const double idleUs = MeanMicroseconds(2000, [&](int) { button.render(&frame); });

    button.startRipple(QPointF(120, 25));
    QVariantAnimation* ripple = button.rippleAnimation();
    // Paused, the animation stays at whatever time the loop below sets.
    ripple->pause();
    constexpr int kFrames = 30;  // one ripple at 60 Hz
    const double rippleUs = MeanMicroseconds(3000, [&](int i) {
        // Multiplied before the integer division to keep the precision. Run 31 gives frame 1, a
        // thirtieth of the duration; the last frame is 29 thirtieths, so the animation never
        // reaches its end, where it would stop.
        ripple->setCurrentTime((i % kFrames) * MaterialButton::kRippleMilliseconds / kFrames);
        button.render(&frame);
    });

    const MaterialLook look = button.look();
    const QString caption = button.text();
    const QFont font = button.font();
    const double layersUs = MeanMicroseconds(
        200, [&](int) { RenderMaterialLayers(look, caption, font, QSize(362, 51), 1.0); });

    QImage alpha(362, 51, QImage::Format_Alpha8);
    // A new QImage holds uninitialised memory.
    alpha.fill(0);
    const double blurUs = MeanMicroseconds(200, [&](int) { BlurAlpha(alpha, 5); });
    std::printf("alpha blur of 362x51, radius 5:           %8.1f us\n", blurUs);
    std::printf("material button 362x51, ripple frame:     %8.1f us  (target <= 150 us)\n",
                rippleUs);
    std::printf("material button 362x51, idle frame:       %8.1f us\n", idleUs);
    std::printf("material button shadow and halo built:    %8.1f us  (target <= 1000 us)\n",
                layersUs);
    std::printf("main window construction, first:          %8.2f ms\n", firstFormMs);
    std::printf("main window construction, later (mean):   %8.2f ms\n", formUs / 1000.0);
    return 0;
}
