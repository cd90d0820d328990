#include "ui/error_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "core/error.h"

namespace quillon {

ErrorBox::Choice MessageErrorBox::Show(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok | QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Ok ? Choice::Ok : Choice::Cancel;
}

QString ErrorBoxCaption() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void RunGuarded(ErrorBox& box, const std::function<void()>& handler) {
    std::string message;
    try {
        handler();
        return;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "Unknown error";
    }
    if (box.Show(ErrorBoxCaption(), QString::fromStdString(ErrorBoxText(message))) ==
        ErrorBox::Choice::Ok)
        return;
    // Cancel ends the program on the spot: no close handler, no further boxes.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace quillon
