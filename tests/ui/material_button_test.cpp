// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The material-design button on its own: which presses ripple and which click, the still
// layers it draws from its settings, and what assistive technology sees of it.
#include "ui/material_button.h"

#include <QAccessible>
#include <QVariantAnimation>
#include <QtTest>

#include "ui/accessible_widgets.h"

using namespace quillon;

class MaterialButtonTest : public QObject {
    Q_OBJECT

private slots:
    // As the program does, before any widget asks for its interface.
    void initTestCase() { InstallAccessibleFactories(); }
    void presses_data();
    void presses();
    void newPressRestartsTheRipple();
    void rippleStaysOnTheFace();
    void rippleFadesAndStops();
    void idleButtonIsNotRepainted();
    void layersBuiltOncePerSizeAndSetting();
    void layers();
    void blurSpreadsAndKeepsTheWeight();
    void assistiveTechnologySeesAPushButton();
    void pressAction_data();
    void pressAction();
};

void MaterialButtonTest::presses_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left click") << int(Qt::LeftButton) << QPoint(100, 20) << 1;
    QTest::newRow("left released outside") << int(Qt::LeftButton) << QPoint(100, 90) << 0;
    QTest::newRow("right click") << int(Qt::RightButton) << QPoint(100, 20) << 0;
    QTest::newRow("middle click") << int(Qt::MiddleButton) << QPoint(100, 20) << 0;
    QTest::newRow("X1 click") << int(Qt::XButton1) << QPoint(100, 20) << 0;
}

void MaterialButtonTest::presses() {
    QFETCH(int, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    MaterialButton b;
    b.resize(362, 51);
    QSignalSpy clicked(&b, &MaterialButton::clicked);
    QVERIFY(!b.rippleRunning());
    QTest::mousePress(&b, Qt::MouseButton(button), {}, QPoint(100, 20));
    // Checked before the release, so the ripple has to start on the press itself, and for all
    // three mouse buttons, including those that never click.
    QVERIFY(b.rippleRunning());
    QTest::mouseRelease(&b, Qt::MouseButton(button), {}, releaseAt);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(b.focusPolicy(), Qt::NoFocus);
}

void MaterialButtonTest::newPressRestartsTheRipple() {
    MaterialButton b;
    b.resize(362, 51);
    b.startRipple(QPointF(10, 10));
    QTest::qWait(200);
    const int before = b.rippleAnimation()->currentTime();
    QVERIFY(before > 0);
    b.startRipple(QPointF(300, 30));
    // A restart puts the animation time back near zero. Had the first ripple simply run on, the
    // time would be at least the value read before.
    QVERIFY(b.rippleAnimation()->currentTime() < before);
    QVERIFY(b.rippleRunning());
}

void MaterialButtonTest::rippleStaysOnTheFace() {
    MaterialButton b;
    b.setRoundBorders(22);
    b.resize(362, 51);
    const QImage idle = b.grab().toImage();
    // One start near the middle and one near the lower left corner, where a ripple spreading
    // unclipped would spill over the cut-off corner and the shadow.
    for (const QPointF at : {QPointF(181, 25), QPointF(8, 40)}) {
        b.startRipple(at);
        // Paused first, so the clock cannot move the animation on from the halfway point while the
        // picture is taken.
        b.rippleAnimation()->pause();
        b.rippleAnimation()->setCurrentTime(MaterialButton::kRippleMilliseconds / 2);
        const QImage mid = b.grab().toImage();
        // Silver where it spread, the face's cut-off corners and the shadow untouched.
        QVERIFY(mid.pixelColor(at.toPoint()).red() < 250);
        // With the face at (5, 0) and 352 by 46, the first three points are inside its rectangle
        // but in its rounded-off corners; x 2 is left of it and y 49 below it.
        for (const QPoint outside :
             {QPoint(6, 1), QPoint(355, 1), QPoint(6, 44), QPoint(2, 25), QPoint(181, 49)})
            QVERIFY2(mid.pixelColor(outside) == idle.pixelColor(outside),
                     qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
    }
}

void MaterialButtonTest::rippleFadesAndStops() {
    MaterialButton b;
    b.resize(362, 51);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QElapsedTimer timer;
    timer.start();
    b.startRipple(QPointF(100, 20));
    QTRY_VERIFY_WITH_TIMEOUT(!b.rippleRunning(), 2000);
    // The 50 ms of slack allows for timers that fire a little early.
    QVERIFY(timer.elapsed() >= MaterialButton::kRippleMilliseconds - 50);
    // Once faded, the face is plain white again.
    const QImage shot = b.grab().toImage();
    QCOMPARE(shot.pixelColor(181, 5), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(100, 20).rgb(), QColor(Qt::white).rgb());
}

namespace {

// Counts the paint events delivered to the widget it is installed on, without changing how that
// widget handles them.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        // False passes the event on; true would swallow it and the button would never paint.
        return false;
    }
};

}  // namespace

void MaterialButtonTest::idleButtonIsNotRepainted() {
    MaterialButton b;
    b.resize(362, 51);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    PaintCounter counter;
    b.installEventFilter(&counter);
    b.startRipple(QPointF(50, 20));
    QTRY_VERIFY_WITH_TIMEOUT(!b.rippleRunning(), 2000);
    QVERIFY(counter.paints > 3);  // the ripple animates
    // Lets a repaint still queued by the last ripple step arrive before the count is reset, or it
    // would be taken for an idle one.
    QTest::qWait(50);
    counter.paints = 0;
    QTest::qWait(300);
    QCOMPARE(counter.paints, 0);
}

void MaterialButtonTest::layersBuiltOncePerSizeAndSetting() {
    MaterialButton b;
    b.setText(QStringLiteral("Obtener Fechas"));
    b.resize(362, 51);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    b.startRipple(QPointF(50, 20));
    QTRY_VERIFY_WITH_TIMEOUT(!b.rippleRunning(), 2000);
    // One build covers the first showing and every ripple frame, so the animation reuses the
    // layers.
    QCOMPARE(b.layerBuilds(), 1);
    b.setRoundBorders(10);
    // repaint() paints at once, whereas update() would only queue the paint and the count would be
    // read too early.
    b.repaint();
    QCOMPARE(b.layerBuilds(), 2);
    b.resize(200, 40);
    b.repaint();
    QCOMPARE(b.layerBuilds(), 3);
    b.repaint();
    QCOMPARE(b.layerBuilds(), 3);
}

void MaterialButtonTest::layers() {
    MaterialLook look;
    const QString caption = QStringLiteral("Obtener Fechas");
    look.roundBorders = 22;
    const QSize size(362, 51);
    QCOMPARE(MaterialFaceRect(look, size), QRectF(5, 0, 352, 46));
    const MaterialLayers l = RenderMaterialLayers(look, caption, QFont(), size, 1.0);
    QCOMPARE(l.below.size(), size);
    // The face reaches the top edge; the shadow shows below it and beside it, soft, not solid.
    QCOMPARE(l.below.pixelColor(181, 0), QColor(Qt::white));
    QCOMPARE(l.below.pixelColor(181, 40), QColor(Qt::white));
    for (const QPoint rim : {QPoint(181, 47), QPoint(2, 25), QPoint(359, 25)}) {
        const QColor c = l.below.pixelColor(rim);
        QVERIFY2(c.alpha() > 0 && c.alpha() < 255, qPrintable(QString::number(c.alpha())));
        QCOMPARE(c.red(), c.blue());  // grey
    }
    QCOMPARE(l.below.pixelColor(181, 50).alpha() < l.below.pixelColor(181, 47).alpha(), true);
    // The caption is dark in the middle of the face with a halo round it; the face's corners
    // stay clear of it.
    int dark = 0, halo = 0;
    for (int y = 0; y < 51; ++y)
        for (int x = 0; x < 362; ++x) {
            const int a = l.above.pixelColor(x, y).alpha();
            if (a > 200)
                ++dark;
            else if (a > 0)
                ++halo;
        }
    QVERIFY(dark > 50);
    QVERIFY(halo > dark);
    QCOMPARE(l.above.pixelColor(10, 5).alpha(), 0);

    look.shadow = false;
    const MaterialLayers flat = RenderMaterialLayers(look, caption, QFont(), size, 1.0);
    QCOMPARE(flat.below.pixelColor(181, 50), QColor(Qt::white));
}

void MaterialButtonTest::blurSpreadsAndKeepsTheWeight() {
    // A small bright square spreads out but keeps about its total weight.
    QImage alpha(41, 41, QImage::Format_Alpha8);
    // A new QImage holds uninitialised pixels, which would add to the sum below.
    alpha.fill(0);
    alpha.scanLine(20)[20] = 255;
    alpha.scanLine(20)[21] = 255;
    alpha.scanLine(21)[20] = 255;
    alpha.scanLine(21)[21] = 255;
    BlurAlpha(alpha, 5);
    int sum = 0, reached = 0;
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x) {
            sum += alpha.scanLine(y)[x];
            if (alpha.scanLine(y)[x]) ++reached;
        }
    // Four pixels of 255 weigh 1020, and the blurred sum may be off by less than a quarter of
    // that: 766 to 1274 passes.
    QVERIFY(qAbs(sum - 4 * 255) < 4 * 255 / 4);
    QVERIFY(reached > 25);
    // The far corner is 20 pixels from the square, beyond the reach of this blur.
    QCOMPARE(int(alpha.scanLine(0)[0]), 0);
}

void MaterialButtonTest::assistiveTechnologySeesAPushButton() {
    MaterialButton b;
    b.resize(362, 51);
    b.setText(QStringLiteral("Obtener Fechas"));
    // Qt owns the interface, so it is not deleted here. The same pointer is asked again after each
    // change, so the name must be looked up at each request.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&b);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->role(), QAccessible::Button);
    // Named by its caption, unless it is given a name of its own.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Obtener Fechas"));
    b.setText(QStringLiteral("Otra"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Otra"));
    b.setAccessibleName(QStringLiteral("Nombre propio"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Nombre propio"));
    // It never takes the focus, so it offers no focus action and is not focusable.
    QCOMPARE(b.focusPolicy(), Qt::NoFocus);
    QVERIFY(!iface->state().focusable);
    // The whole list is compared, so any extra action offered fails as well.
    QCOMPARE(iface->actionInterface()->actionNames(),
             QStringList(QAccessibleActionInterface::pressAction()));
}

void MaterialButtonTest::pressAction_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    const QString press = QAccessibleActionInterface::pressAction();
    QTest::newRow("press") << press << true << 1;
    QTest::newRow("press, disabled") << press << false << 0;
    // An action the button does not offer must be ignored, even while the button is enabled.
    QTest::newRow("another action") << QAccessibleActionInterface::toggleAction() << true << 0;
}

void MaterialButtonTest::pressAction() {
    QFETCH(QString, action);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    MaterialButton b;
    b.resize(362, 51);
    b.setEnabled(enabled);
    QSignalSpy clicked(&b, &MaterialButton::clicked);
    QAccessible::queryAccessibleInterface(&b)->actionInterface()->doAction(action);
    QCOMPARE(clicked.count(), 0);  // clicked from the event loop, after the request returns
    // Delivers the queued click; without it every row would count zero.
    QCoreApplication::processEvents();
    QCOMPARE(clicked.count(), clicks);
    // A press shows as a click does, with the ripple.
    QCOMPARE(b.rippleRunning(), clicks > 0);
}

// Supplies main() with the application object that widgets need. The include after it brings in
// the meta-object code, required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(MaterialButtonTest)
#include "material_button_test.moc"
