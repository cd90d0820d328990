// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Time from a click on "Obtener Fechas" to the filled result box, in process: a mouse
// click on the button as the user gives it, and the handler called alone. Median of many.
//   click_bench [CLICKS]
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/system.h"
#include "ui/error_box.h"
#include "ui/main_window.h"

namespace {

// An error box would wait for a person; the bench counts it as a failure instead.
class CountingErrorBox : public quillon::ErrorBox {
public:
    Choice show(const QString& /*caption*/, const QString& text) override {
        ++shown;
        std::fprintf(stderr, "click_bench: error box: %s\n", qPrintable(text));
        return Choice::Ok;
    }
    void inform(const QString& /*caption*/, const QString& text) override {
        std::fprintf(stderr, "click_bench: information box: %s\n", qPrintable(text));
    }
    int shown = 0;
};

double MedianUs(std::vector<qint64> ns) {
    std::sort(ns.begin(), ns.end());
    const auto n = ns.size();
    return (n % 2 ? ns[n / 2] : (ns[n / 2 - 1] + ns[n / 2]) / 2) / 1000.0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

    auto services = quillon::SystemWindowServices();
    auto errors = std::make_shared<CountingErrorBox>();
    services.errorBox = errors;
    quillon::MainWindow form(services);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    auto* button = form.findChild<QWidget*>(QStringLiteral("BCMaterialDesignButton1"));
    auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    if (!button || !memo) {
        std::fprintf(stderr, "click_bench: no BCMaterialDesignButton1 or Memo1\n");
        return 1;
    }

    // Each round starts from an empty box, so every click fills it afresh.
    const auto measure = [&](const auto& click) {
        std::vector<qint64> times;
        times.reserve(clicks);
        QElapsedTimer timer;
        for (int i = 0; i < clicks + clicks / 10; ++i) {
            memo->clear();
            app.processEvents();
            timer.start();
            click();
            const qint64 elapsed = timer.nsecsElapsed();
            if (memo->toPlainText().isEmpty() || errors->shown) {
                std::fprintf(stderr, "click_bench: the click left the result box empty\n");
                std::exit(1);
            }
            if (i >= clicks / 10) times.push_back(elapsed);  // the first tenth warms up
        }
        return MedianUs(times);
    };
    const double mouseUs = measure([&] { QTest::mouseClick(button, Qt::LeftButton); });
    // The handler is a private slot: reached by name, as a connection would reach it.
    const double handlerUs =
        measure([&] { QMetaObject::invokeMethod(&form, "fillResult", Qt::DirectConnection); });

    std::printf("click on \"Obtener Fechas\" to filled result box, median of %d (platform %s)\n",
                clicks, qPrintable(QGuiApplication::platformName()));
    std::printf("  mouse click:  %.1f us (target <= 500 us) %s\n", mouseUs,
                mouseUs <= 500 ? "ok" : "OVER");
    std::printf("  handler only: %.1f us\n", handlerUs);
    return 0;
}
