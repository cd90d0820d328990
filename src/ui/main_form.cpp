// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_form.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>

#include "core/window_look.h"
#include "ui/window_colours.h"
#include "ui/window_placement.h"
#include "ui_main_window.h"

namespace quillon {

namespace {

void SetPixelFont(QWidget* widget, int pixels) {
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// The pictures are PNG: told so and told not to guess, the reader decodes them itself instead
// of loading every image-format plug-in to ask it, as QIcon's file loading does.
QIcon Picture(const QString& path) {
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

QFont ResultFont() {
    // The first face where it is installed, else the next ones, else any serif.
    QStringList fallbacks;
    for (const char* face : kResultFontFaces) fallbacks << QString::fromUtf8(face);
    const QString wanted = fallbacks.takeFirst();
    QFont::insertSubstitutions(wanted, fallbacks);
    QFont font(wanted);
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(kResultFontPixels);
    return font;
}

}  // namespace

void DressMainForm(QWidget& window, Ui::MainWindow& ui) {
    // The version is the build's, so that the caption never lags behind a release.
    window.setWindowTitle(QStringLiteral("Quillon " QUILLON_CAPTION_VERSION));
    window.setWindowIcon(Picture(QStringLiteral(":/main/quillon.png")));
    ui.BitBtn5->setIcon(Picture(QStringLiteral(":/main/notepad.png")));
    ui.BitBtn3->setIcon(Picture(QStringLiteral(":/main/envelope.png")));
    ui.BitBtn4->setIcon(Picture(QStringLiteral(":/main/person.png")));

    // Close and minimise only; the size is fixed by the design.
    window.setWindowFlags(FixedFrameFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint));
    RefuseFullScreen(window);
    FollowSystemColours(window, [&window, &ui] {
        UseTooltipColours(window);
        for (QAbstractButton* button :
             std::initializer_list<QAbstractButton*>{ui.BitBtn5, ui.BitBtn3, ui.BitBtn4})
            UseCaptionColourOfFace(*button);
    });
    ui.Memo1->setFont(ResultFont());
    SetPixelFont(ui.BitBtn5, 16);
    SetPixelFont(ui.BitBtn4, 16);
    if (const QScreen* desktop = QGuiApplication::primaryScreen()) {
        // Where the platform knows the frame before the window is shown (Windows), it counts;
        // elsewhere the window manager's frame is not known yet.
        window.winId();
        CentreOnScreen(window, *desktop, window.frameGeometry().size());
    }
}

}  // namespace quillon
