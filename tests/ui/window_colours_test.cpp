// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows in the system's colours: the default scheme as designed, a dark scheme with
// every text readable in a picture of the windows, and a change of scheme while they are open.
#include "ui/window_colours.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

#include "support/colour_probe.h"
#include "support/still_window.h"
#include "ui/about_dialog.h"
#include "ui/main_window.h"
#include "ui/material_button.h"
#include "ui/result_memo.h"

using namespace quillon;

namespace {

// 2019-09-05 15:25:41 UTC, and 2025-11-08 12:00:00 as "now".
constexpr std::uint32_t kInstallCount = 1567697141;
constexpr SerialDateTime kNow = 45969.5;

std::unique_ptr<MainWindow> MakeWindow() {
    auto source = std::make_shared<test::FixedInstallDate>();
    source->answer = InstallDateAnswer::OfCount(kInstallCount);
    return test::MakeStillWindow(std::move(source), kNow);
}

// A dark scheme as a platform theme hands it over (GTK's Adwaita dark): light text on dark
// windows, buttons, fields and tooltips, a light blue for links.
QPalette DarkScheme() {
    QPalette p(QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEC));
    p.setColor(QPalette::Button, QColor(0x3B, 0x3B, 0x3B));
    p.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEC));
    p.setColor(QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
    p.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::ToolTipBase, QColor(0x26, 0x26, 0x26));
    p.setColor(QPalette::ToolTipText, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
    return p;
}

// The child's area in a picture of its window.
QRect AreaOf(const QWidget* child) {
    return QRect(child->mapTo(child->window(), QPoint(0, 0)), child->size());
}

QImage Picture(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return {};
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class SystemColoursTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }
    void defaultSchemeAsDesigned();
    void darkSchemeEveryTextReads();
    void followsAChangeOfScheme();
    void appliedAgainOnEveryChange();
};

void SystemColoursTest::defaultSchemeAsDesigned() {
    std::unique_ptr<MainWindow> form = MakeWindow();
    const QPalette system = QApplication::palette();
    QCOMPARE(form->palette().color(QPalette::Window), system.color(QPalette::ToolTipBase));
    QCOMPARE(form->palette().color(QPalette::WindowText), system.color(QPalette::ToolTipText));
    auto* memo = form->findChild<ResultMemo*>(QStringLiteral("Memo1"));
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(0x8A, 0xEE, 0xFF));
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(Qt::black));
    const QImage picture = Picture(*form);
    QCOMPARE(picture.pixelColor(4, 4), system.color(QPalette::ToolTipBase));

    AboutDialog about(form.get(), [](const std::string&) { return true; });
    QCOMPARE(
        about.findChild<QLabel*>(QStringLiteral("Label3"))->palette().color(QPalette::WindowText),
        QColor(0, 0, 255));
}

void SystemColoursTest::darkSchemeEveryTextReads() {
    QApplication::setPalette(DarkScheme());
    std::unique_ptr<MainWindow> form = MakeWindow();
    QTest::mouseClick(form->findChild<MaterialButton*>(QStringLiteral("BCMaterialDesignButton1")),
                      Qt::LeftButton, {}, QPoint(100, 20));
    auto* memo = form->findChild<ResultMemo*>(QStringLiteral("Memo1"));
    QVERIFY(!memo->lines().Empty());
    // Let the ripple fade, so the caption is measured on the plain face.
    QTest::qWait(MaterialButton::kRippleMilliseconds + 100);
    QImage picture = Picture(*form);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.pixelColor(4, 4), QColor(0x26, 0x26, 0x26));
    for (const char* name : {"BCMaterialDesignButton1", "Memo1", "BitBtn5"}) {
        const QWidget* control = form->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(test::TextContrast(picture, AreaOf(control).adjusted(8, 8, -8, -8)) >= 4.5, name);
    }
    QCOMPARE(test::BackgroundOf(picture, AreaOf(memo)), (Rgb{0x8A, 0xEE, 0xFF}));

    AboutDialog about(form.get(), [](const std::string&) { return true; });
    picture = Picture(about);
    QVERIFY(!picture.isNull());
    for (const char* name : {"Label1", "Label2", "Label3", "Edit1", "Edit2", "SpeedButton1"}) {
        const QWidget* control = about.findChild<QWidget*>(QString::fromLatin1(name));
        const double contrast = test::TextContrast(picture, AreaOf(control));
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(name).arg(contrast)));
    }
}

void SystemColoursTest::followsAChangeOfScheme() {
    std::unique_ptr<MainWindow> form = MakeWindow();
    AboutDialog about(form.get(), [](const std::string&) { return true; });
    auto* link = about.findChild<QLabel*>(QStringLiteral("Label3"));
    auto* close = about.findChild<QToolButton*>(QStringLiteral("SpeedButton1"));

    // The change reaches a window through its event queue.
    QApplication::setPalette(DarkScheme());
    QTRY_COMPARE(form->palette().color(QPalette::Window), QColor(0x26, 0x26, 0x26));
    QTRY_COMPARE(link->palette().color(QPalette::WindowText), QColor(0x8A, 0xB4, 0xF8));
    QCOMPARE(form->palette().color(QPalette::WindowText), QColor(0xF0, 0xF0, 0xF0));
    QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("BitBtn5"))
                 ->palette()
                 .color(QPalette::ButtonText),
             QColor(0xEE, 0xEE, 0xEC));
    QCOMPARE(close->palette().color(QPalette::ButtonText), QColor(0xEE, 0xEE, 0xEC));
    // The design's blue does not read on the dark window; the scheme's link colour does.
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0x8A, 0xB4, 0xF8));

    // And back: the design's colours return with the light scheme.
    QApplication::setPalette(QApplication::style()->standardPalette());
    QTRY_COMPARE(form->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::ToolTipBase));
    QTRY_COMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // A light scheme whose own link colour reads too (a dark red on white): the design's blue
    // stays, since it reads as well.
    QPalette reddish = QApplication::style()->standardPalette();
    reddish.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
    reddish.setColor(QPalette::Link, QColor(0x99, 0x00, 0x00));
    QApplication::setPalette(reddish);
    QTRY_COMPARE(form->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::ToolTipBase));
    QTest::qWait(50);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

void SystemColoursTest::appliedAgainOnEveryChange() {
    // Windows announces new system colours as a theme change (WM_SYSCOLORCHANGE), which
    // leaves the palette as it was; a platform theme on Linux changes the palette.
    QWidget window;
    int applied = 0;
    FollowSystemColours(window, [&] { ++applied; });
    QCOMPARE(applied, 1);
    QEvent themeChange(QEvent::ThemeChange);
    QCoreApplication::sendEvent(&window, &themeChange);
    QTRY_COMPARE(applied, 2);
    QApplication::setPalette(DarkScheme());
    QTRY_COMPARE(applied, 3);
    // A palette set on the window itself is the apply's own doing, not the system's.
    window.setPalette(DarkScheme());
    QTest::qWait(50);
    QCOMPARE(applied, 3);
}

QTEST_MAIN(SystemColoursTest)
#include "window_colours_test.moc"
