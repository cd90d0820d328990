// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "core/about_texts.h"
#include "ui/window_colours.h"
#include "ui/window_placement.h"
#include "ui_about_dialog.h"

namespace quillon {

AboutDialog::AboutDialog(QWidget* owner, Opener opener)
    : QDialog(owner), ui_(std::make_unique<Ui::AboutDialog>()), opener_(std::move(opener)) {
    ui_->setupUi(this);
    // A plain dialog frame: title, close box, nothing else (no help, no minimise or maximise).
    setWindowFlags(FixedFrameFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    RefuseFullScreen(*this);

    // A label shows a line break as "\n"; a CR before it would be drawn as a trailing space.
    ui_->Label2->setText(QString::fromUtf8(about::kCreditLines)
                             .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    ui_->Label3->setText(QString::fromUtf8(about::kWebSiteAddress));
    ui_->Edit1->setText(QString::fromUtf8(about::kContactEmail));
    ui_->Edit2->setText(QString::fromUtf8(about::kSupportEmail));
    // The brand, the credits and the link are as large as their text in the dialog's fonts.
    for (QLabel* label : {ui_->Label1, ui_->Label2, static_cast<QLabel*>(ui_->Label3)}) {
        label->ensurePolished();
        label->adjustSize();
    }
    // Show the start of each address, not its end, when the field first appears.
    ui_->Edit1->setCursorPosition(0);
    ui_->Edit2->setCursorPosition(0);
    // The links come first in the Tab order, yet the dialog opens on the first address, as
    // it always has.
    ui_->Edit1->setFocus();

    // The link's blue is the design's; it gives way only where it would not read.
    const QColor designedLink = ui_->Label3->palette().color(QPalette::WindowText);
    FollowSystemColours(*this, [this, designedLink] {
        UseReadableLinkColour(*ui_->Label3, designedLink);
        UseCaptionColourOfFace(*ui_->SpeedButton1);
    });

    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &AboutDialog::reject);
    connect(ui_->Label3, &ClickableLabel::clicked, this, &AboutDialog::openWebSite);
    connect(ui_->Image2, &ClickableLabel::clicked, this, &AboutDialog::openFacebook);
    connect(ui_->Image3, &ClickableLabel::clicked, this, &AboutDialog::openTwitter);
    connect(ui_->Image4, &ClickableLabel::clicked, this, &AboutDialog::openDonation);

    centreOnScreen();
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    // A tool button takes Space but not Enter, and a dialog hands Enter only to a default
    // push button, of which this one has none.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        focusWidget() == ui_->SpeedButton1) {
        if (!event->isAutoRepeat()) ui_->SpeedButton1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutDialog::centreOnScreen() {
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame is not known before the window manager has decorated the dialog; the owner's
    // frame is the best guess of its size, as QDialog guesses when centring on a parent.
    QSize frame(0, 0);
    if (QWidget* top = parentWidget() ? parentWidget()->window() : nullptr; top && top->isVisible())
        frame = top->frameGeometry().size() - top->geometry().size();
    // Moving also keeps QDialog from centring on the owner.
    CentreOnScreen(*this, *screen, size() + frame);
}

void AboutDialog::openWebSite() { opener_(ui_->Label3->text().toStdString()); }

void AboutDialog::openFacebook() { opener_(about::kFacebookAddress); }

void AboutDialog::openTwitter() { opener_(about::kTwitterAddress); }

void AboutDialog::openDonation() { opener_(about::kDonationAddress); }

void ShowAboutDialog(QWidget* owner, Opener opener, QPointer<AboutDialog>& newest) {
    auto* dialog = new AboutDialog(owner, std::move(opener));
    // With this attribute exec() deletes the dialog once it has closed, and newest goes null.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    newest = dialog;
    dialog->exec();
}

}  // namespace quillon
