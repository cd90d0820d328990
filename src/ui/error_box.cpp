// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/error_box.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

#include "core/error.h"
#include "core/window_look.h"

namespace quillon {

namespace {

constexpr QChar kZeroWidthSpace(0x200B);

}  // namespace

QString BreakableAnywhere(const QString& text) {
    constexpr int kLongestUnbroken = 30;
    QString out;
    out.reserve(text.size() * 2);
    int run = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            run = 0;
        } else if (++run > kLongestUnbroken && !c.isLowSurrogate()) {
            // Every character of a long run may end a line; a surrogate pair stays whole.
            out += kZeroWidthSpace;
        }
        out += c;
    }
    return out;
}

ErrorMessageBox::ErrorMessageBox(const QString& caption, const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::Critical, caption, BreakableAnywhere(text),
                  QMessageBox::Ok | QMessageBox::Cancel, parent),
      message_(text) {
    setTextFormat(Qt::PlainText);
    setEscapeButton(QMessageBox::Cancel);
    setDefaultButton(QMessageBox::Ok);
    button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    button(QMessageBox::Cancel)->setText(QStringLiteral("Cancel"));
}

void ErrorMessageBox::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Copy)) {
        QMessageBox::keyPressEvent(event);
        return;
    }
    // The text as given, laid out as Windows copies a message box; Qt copies only there, and
    // would copy the label's text with its added break opportunities.
    const QString rule = QStringLiteral("---------------------------\n");
    QString buttons;
    for (QAbstractButton* b : this->buttons()) buttons += b->text() + QStringLiteral("   ");
    QGuiApplication::clipboard()->setText(rule + windowTitle() + u'\n' + rule + message_ + u'\n' +
                                          rule + buttons + u'\n' + rule);
    event->accept();
}

ErrorBox::Choice MessageErrorBox::show(const QString& caption, const QString& text) {
    ErrorMessageBox box(caption, text);
    return box.exec() == QMessageBox::Ok ? Choice::Ok : Choice::Cancel;
}

void MessageErrorBox::inform(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Information, caption, BreakableAnywhere(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString ErrorBoxCaption() {
    return QString::fromStdString(ExecutableCaption(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString()));
}

void RunGuarded(ErrorBox& box, const std::function<void()>& handler) {
    const std::optional<std::string> message = FailureOf(handler);
    if (!message || box.show(ErrorBoxCaption(), QString::fromStdString(ErrorBoxText(*message))) ==
                        ErrorBox::Choice::Ok)
        return;
    // Cancel ends the program on the spot: no close handler, no further boxes.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace quillon
