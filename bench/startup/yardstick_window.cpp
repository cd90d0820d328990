// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up: the main window's form as main_window.ui builds
// it (the same geometry and widget classes: the material button, the result box, the three
// picture buttons and the export menu), with the same window flags, background, fonts and
// pictures, and none of the program's own work: no system services, no regional settings, no
// scratch folder, no handlers. Whatever the program spends beyond this window is its own.
// The memo's face is set up here as the design names it (Bookman Old Style, else URW Bookman,
// else a serif face), so the yardstick stays put when the program finds a cheaper way to the
// same letters.
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>

#include "ui_main_window.h"

namespace {

QIcon Picture(const QString& path) {
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

void SetPixelFont(QWidget* widget, int pixels) {
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    Ui::MainWindow ui;
    ui.setupUi(&window);
    window.setWindowIcon(Picture(QStringLiteral(":/main/quillon.png")));
    ui.BitBtn5->setIcon(Picture(QStringLiteral(":/main/notepad.png")));
    ui.BitBtn3->setIcon(Picture(QStringLiteral(":/main/envelope.png")));
    ui.BitBtn4->setIcon(Picture(QStringLiteral(":/main/person.png")));
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    QPalette background = window.palette();
    background.setColor(QPalette::Window, background.color(QPalette::ToolTipBase));
    window.setPalette(background);

    QFont::insertSubstitutions(QStringLiteral("Bookman Old Style"),
                               {QStringLiteral("URW Bookman"), QStringLiteral("URW Bookman L")});
    QFont memoFont(QStringLiteral("Bookman Old Style"));
    memoFont.setStyleHint(QFont::Serif);
    memoFont.setPixelSize(15);
    ui.Memo1->setFont(memoFont);
    SetPixelFont(ui.BitBtn5, 16);
    SetPixelFont(ui.BitBtn4, 16);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window.winId();
        const QRect available = screen->availableGeometry();
        const QSize outer = window.frameGeometry().size();
        window.move(available.x() + (available.width() - outer.width()) / 2,
                    available.y() + (available.height() - outer.height()) / 2);
    }
    window.show();
    return app.exec();
}
