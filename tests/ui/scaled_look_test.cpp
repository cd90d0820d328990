// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at a display scale of 150 % or 200 % (QT_SCALE_FACTOR, one test run each):
// the result box's rounded corners and the button's shadow are drawn in the screen's pixels,
// not in blocks of them, which is what a picture made at 100 % and enlarged would show.
#include <QApplication>
#include <QtMath>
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

// Screen rows y and y + 1 that lie in the same row of the window's units are the same in an
// enlarged picture. Of those pairs among the rows [firstRow, firstRow + rows), counts how many
// there are and how many differ anywhere in the columns given.
struct RepeatedRows {
    int pairs = 0;
    int differing = 0;
};
RepeatedRows RowsAnEnlargedPictureRepeats(const QImage& image, qreal scale, int firstRow, int rows,
                                          int left, int right) {
    RepeatedRows r;
    for (int y = firstRow; y + 1 < firstRow + rows; ++y) {
        if (qFloor(y / scale) != qFloor((y + 1) / scale)) continue;
        ++r.pairs;
        for (int x = left; x <= right; ++x)
            if (image.pixel(x, y) != image.pixel(x, y + 1)) {
                ++r.differing;
                break;
            }
    }
    return r;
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
    const qreal scale = form->devicePixelRatioF();
    QVERIFY2(scale == 1.5 || scale == 2.0, qPrintable(QString::number(scale)));
    const QImage picture = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(qCeil(395 * scale), qCeil(307 * scale)));
    const auto px = [scale](qreal units) { return qFloor(units * scale); };

    // The result box's top-left corner: the outline bends steeply across its first 6 units of
    // rows (a 10-unit radius), each screen row of its own.
    auto* memo = form->findChild<ResultMemo*>(QStringLiteral("Memo1"));
    const QPoint memoUnits = memo->mapTo(form.get(), QPoint(0, 0));
    const QPoint memoAt(px(memoUnits.x()), px(memoUnits.y()));
    const RepeatedRows corner = RowsAnEnlargedPictureRepeats(picture, scale, memoAt.y(), px(6),
                                                             memoAt.x(), memoAt.x() + px(10));
    QVERIFY2(corner.pairs >= 3 && corner.differing >= corner.pairs - 1,
             qPrintable(QStringLiteral("%1 of %2").arg(corner.differing).arg(corner.pairs)));
    // The face is the outline in screen pixels, exactly, round the text view (which starts
    // 5 units in and may show the text cursor).
    const QRegion outline = memo->outlineInPixels(scale);
    const QColor face(0x8A, 0xEE, 0xFF);
    for (int y = 0; y < px(10); ++y)
        for (int x = 0; x < (y < px(5) ? px(10) : px(5)); ++x)
            QVERIFY2((picture.pixelColor(memoAt + QPoint(x, y)) == face) ==
                         outline.contains(QPoint(x, y)),
                     qPrintable(QStringLiteral("%1,%2: %3")
                                    .arg(x)
                                    .arg(y)
                                    .arg(picture.pixelColor(memoAt + QPoint(x, y)).name())));

    // The button's shadow below its face fades over screen rows, not over blocks of them.
    auto* button = form->findChild<MaterialButton*>(QStringLiteral("BCMaterialDesignButton1"));
    const QPoint buttonUnits = button->mapTo(form.get(), QPoint(0, 0));
    const int shadowTop = px(buttonUnits.y() + button->height() - 5);
    const int middle = px(buttonUnits.x() + button->width() / 2.0);
    const RepeatedRows shadow = RowsAnEnlargedPictureRepeats(picture, scale, shadowTop, px(5),
                                                             middle - px(20), middle + px(20));
    QVERIFY2(shadow.pairs >= 2 && shadow.differing >= qCeil(shadow.pairs * 0.6),
             qPrintable(QStringLiteral("%1 of %2").arg(shadow.differing).arg(shadow.pairs)));
}

QTEST_MAIN(ScaledLookTest)
#include "scaled_look_test.moc"
