#include "mi_about.h"

#include <QGuiApplication>
#include <QScreen>

#include "about_texts.h"
#include "ui_mi_about.h"

namespace quillon {

TForm_about::TForm_about(QWidget* owner, Opener opener)
    : QDialog(owner), ui_(std::make_unique<Ui::TForm_about>()), opener_(std::move(opener)) {
    ui_->setupUi(this);
    // A plain dialog frame: title, close box, nothing else (no help, no minimise or maximise).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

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

    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &TForm_about::SpeedButton1Click);
    connect(ui_->Label3, &ClickableLabel::clicked, this, &TForm_about::Label3Click);
    connect(ui_->Image2, &ClickableLabel::clicked, this, &TForm_about::Image2Click);
    connect(ui_->Image3, &ClickableLabel::clicked, this, &TForm_about::Image3Click);
    connect(ui_->Image4, &ClickableLabel::clicked, this, &TForm_about::Image4Click);

    CentreOnDesktop();
}

TForm_about::~TForm_about() = default;

void TForm_about::CentreOnDesktop() {
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame is not known before the window manager has decorated the dialog; the owner's
    // frame is the best guess of its size, as QDialog guesses when centring on a parent.
    QSize frame(0, 0);
    if (QWidget* top = parentWidget() ? parentWidget()->window() : nullptr; top && top->isVisible())
        frame = top->frameGeometry().size() - top->geometry().size();
    const QRect available = screen->availableGeometry();
    const QSize outer = size() + frame;
    // move() places the frame's corner; moving also keeps QDialog from centring on the owner.
    move(available.x() + (available.width() - outer.width()) / 2,
         available.y() + (available.height() - outer.height()) / 2);
}

void TForm_about::SpeedButton1Click() { reject(); }

void TForm_about::Label3Click() { opener_(ui_->Label3->text().toStdString()); }

void TForm_about::Image2Click() { opener_(about::kFacebookAddress); }

void TForm_about::Image3Click() { opener_(about::kTwitterAddress); }

void TForm_about::Image4Click() { opener_(about::kDonationAddress); }

void ShowAboutDialog(QWidget* owner, Opener opener, TForm_about*& newest) {
    newest = new TForm_about(owner, std::move(opener));
    newest->exec();
}

TForm_about* ShowAboutDialog(QWidget* owner, Opener opener) {
    TForm_about* dialog = nullptr;
    ShowAboutDialog(owner, std::move(opener), dialog);
    return dialog;
}

}  // namespace quillon
