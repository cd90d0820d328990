// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog: the maker's logo, brand and credits, the maker's web site as a link, two
// contact addresses to copy, and three pictures that open the maker's pages. Every address it
// opens goes through the opener it is given (the system's default application in the
// program, a fake in the tests), whose result it ignores. Tab visits the links, the fields
// and "Cerrar" in reading order; Enter or Space opens the focused link or presses "Cerrar".
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

namespace Ui {
class AboutDialog;
}

namespace quillon {

// Hands a UTF-8 web address to whatever opens it; true when it was accepted. It must not
// throw: it is called from inside the dialog's event handlers.
using Opener = std::function<bool(const std::string&)>;

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    // Built from its stored design, owned by owner and centred on the owner's screen.
    AboutDialog(QWidget* owner, Opener opener);
    ~AboutDialog() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openWebSite();
    void openFacebook();
    void openTwitter();
    void openDonation();
    void centreOnScreen();

    std::unique_ptr<Ui::AboutDialog> ui_;
    Opener opener_;
};

// The About button's action: creates a new dialog owned by owner, stores it in newest, then
// shows it modally, returning when it has been closed. A closed dialog is freed, and newest
// follows it to null; the next call makes a new one in its initial state.
void ShowAboutDialog(QWidget* owner, Opener opener, QPointer<AboutDialog>& newest);

}  // namespace quillon
