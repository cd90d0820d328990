// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at a display scale of 200 % (QT_SCALE_FACTOR=2): the result box's rounded
// corners and the button's shadow are drawn in the screen's pixels, not in blocks of 2 × 2
// of them, which is what a picture made at 100 % and enlarged would show.
#include <QApplication>
#include <QtTest>

#include "support/still_window.h"
#include "ui/main_window.h"
#include "ui/material_button.h"
#include "ui/result_memo.h"

using namespace quillon;

namespace {

std::unique_ptr<MainWindow> MakeWindow() {
    return test::MakeStillWindow(std::make_shared<test::FixedInstallDate>(), 45969.5);
}

// Of the pairs of screen rows (2k, 2k + 1) in the range, how many differ anywhere in the
// columns given: an enlarged picture has none.
int DifferingRowPairs(const QImage& image, int firstRow, int rows, int left, int right) {
    int differing = 0;
    for (int y = firstRow; y + 1 < firstRow + rows; y += 2)
        for (int x = left; x <= right; ++x)
            if (image.pixel(x, y) != image.pixel(x, y + 1)) {
                ++differing;
                break;
            }
    return differing;
}

}  // namespace

class ScaledLookTest : public QObject {
    Q_OBJECT

private slots:
    void cornersAndShadowInScreenPixels();
};

void ScaledLookTest::cornersAndShadowInScreenPixels() {
    std::unique_ptr<MainWindow> form = MakeWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->devicePixelRatioF(), 2.0);
    const QImage picture = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(790, 614));

    // The result box's top-left corner: the outline bends across the first 20 screen rows
    // (a 10-unit radius), each row of its own.
    auto* memo = form->findChild<ResultMemo*>(QStringLiteral("Memo1"));
    const QPoint memoAt = memo->mapTo(form.get(), QPoint(0, 0)) * 2;
    QVERIFY(DifferingRowPairs(picture, memoAt.y(), 12, memoAt.x(), memoAt.x() + 20) >= 5);
    // The face is the outline in screen pixels, exactly, round the text view (which starts
    // 5 units, 10 pixels, in and may show the text cursor).
    const QRegion outline = memo->outlineInPixels(2);
    const QColor face(0x8A, 0xEE, 0xFF);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < (y < 10 ? 20 : 10); ++x)
            QVERIFY2((picture.pixelColor(memoAt + QPoint(x, y)) == face) ==
                         outline.contains(QPoint(x, y)),
                     qPrintable(QStringLiteral("%1,%2: %3")
                                    .arg(x)
                                    .arg(y)
                                    .arg(picture.pixelColor(memoAt + QPoint(x, y)).name())));

    // The button's shadow below its face fades over screen rows, not over pairs of them.
    auto* button = form->findChild<MaterialButton*>(QStringLiteral("BCMaterialDesignButton1"));
    const QPoint buttonAt = button->mapTo(form.get(), QPoint(0, 0)) * 2;
    const int shadowTop = buttonAt.y() + (button->height() - 5) * 2;
    const int middle = buttonAt.x() + button->width();
    QVERIFY(DifferingRowPairs(picture, shadowTop, 10, middle - 40, middle + 40) >= 3);
}

QTEST_MAIN(ScaledLookTest)
#include "scaled_look_test.moc"
