// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>

#include "feedback/feedback.h"
#include "platform/regional_change_filter.h"
#include "report/export_destinations.h"
#include "ui/about_dialog.h"
#include "ui/main_form.h"
#include "ui_main_window.h"

namespace quillon {

MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::MainWindow>()), services_(std::move(services)) {
    ui_->setupUi(this);
    DressMainForm(*this, *ui_);

    regional_ = services_.loadRegional();
    regionalChangeFilter_ = MakeRegionalChangeFilter([this] { reloadRegionalSettings(); });
    if (regionalChangeFilter_)
        QCoreApplication::instance()->installNativeEventFilter(regionalChangeFilter_.get());

    connectGuarded(ui_->BCMaterialDesignButton1, &MaterialButton::clicked, &MainWindow::fillResult);
    connectGuarded(ui_->BitBtn5, &QPushButton::clicked, &MainWindow::showExportMenu);
    connectGuarded(ui_->BitBtn3, &QPushButton::clicked, &MainWindow::openFeedbackPage);
    connectGuarded(ui_->BitBtn4, &QPushButton::clicked, &MainWindow::showAbout);
    for (const ExportDestination& destination : ExportDestinations()) {
        QAction* entry = ui_->PopupMenu1->addAction(QString::fromUtf8(destination.label));
        entry->setObjectName(QString::fromUtf8(destination.name));
        connect(entry, &QAction::triggered, this,
                [this, &destination] { guarded([this, &destination] { exportTo(destination); }); });
    }
    // The caption stays as drawn, without an underlined letter; the accessible description
    // names the keys.
    auto* getDates = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_O), this);
    connect(getDates, &QShortcut::activated, ui_->BCMaterialDesignButton1, &MaterialButton::click);

    guarded([this] { prepareScratchDir(); });
}

MainWindow::~MainWindow() = default;

template <typename Sender, typename Signal>
void MainWindow::connectGuarded(Sender* sender, Signal signal, void (MainWindow::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
}

AboutDialog* MainWindow::aboutDialog() const { return aboutDialog_; }

const TextLines& MainWindow::resultLines() const { return ui_->Memo1->lines(); }

void MainWindow::guarded(const std::function<void()>& handler) {
    RunGuarded(*services_.errorBox, handler);
}

void MainWindow::reloadRegionalSettings() { regional_ = services_.loadRegional(); }

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) reloadRegionalSettings();
    QWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    guarded([this] { cleanUpScratchDir(); });
    QWidget::closeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Enter reaches the window when the focused control does not take it: the result box,
    // or a button (these are not default buttons, so they pass it on), or no control at all.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->isAutoRepeat()) return;  // one press for a held key, as with Space on a button
    if (auto* focused = qobject_cast<QAbstractButton*>(focusWidget()))
        focused->click();
    else
        ui_->BCMaterialDesignButton1->click();
}

void MainWindow::prepareScratchDir() { scratch_ = ScratchFolder(ScratchDir()); }

void MainWindow::cleanUpScratchDir() { scratch_.cleanUp(); }

void MainWindow::closeOnRequest() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->done(QMessageBox::Ok);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        // The dialog's caller runs on first; try again once it is back in the main loop.
        QTimer::singleShot(0, this, &MainWindow::closeOnRequest);
        return;
    }
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    close();
}

void MainWindow::fillResult() {
    std::optional<Answer> answer = TakeAnswer(services_.answer, regional_);
    if (answer) ui_->Memo1->setLines(std::move(answer->lines));
}

void MainWindow::showExportMenu() {
    // The menu's top-left corner at the button's lower-left corner, wherever the window is now.
    ui_->PopupMenu1->popup(ui_->BitBtn5->mapToGlobal(QPoint(0, ui_->BitBtn5->height())));
}

void MainWindow::exportTo(const ExportDestination& destination) {
    tellAbout(destination.run(resultLines().Text(), QtSaveDialog(this), services_.report));
}

void MainWindow::tellAbout(ExportOutcome outcome) {
    // Otherwise the user would open yesterday's report and take it for today's.
    if (outcome == ExportOutcome::KeptEarlierReport)
        services_.errorBox->inform(ErrorBoxCaption(), QString::fromUtf8(kNothingToExportMessage));
}

void MainWindow::openFeedbackPage() {
    // Without a launcher (no xdg-open) the click would otherwise change nothing that shows.
    std::string handed;
    bool accepted = true;
    scratch_.openFeedbackPage([&](const std::string& path) {
        handed = path;
        accepted = services_.open(path);
        return accepted;
    });
    if (!accepted)
        services_.errorBox->inform(
            ErrorBoxCaption(),
            QStringLiteral("No se ha encontrado ning\u00FAn navegador para abrir el formulario. "
                           "La p\u00E1gina est\u00E1 en:\n") +
                QString::fromStdString(handed));
}

void MainWindow::showAbout() {
    // The dialog's links run inside its own event handlers: they go through the same guard.
    auto guardedOpen = [this](const std::string& text) {
        bool accepted = false;
        guarded([&] { accepted = services_.open(text); });
        return accepted;
    };
    ShowAboutDialog(this, guardedOpen, aboutDialog_);
}

}  // namespace quillon
