// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The standard error box. Every event handler of the windows runs through RunGuarded, which
// catches whatever the handler raised and shows the message with OK and Cancel: OK returns
// to the window as it was, Cancel (or closing the box) ends the process at once. The same
// box, with the information icon and OK alone, tells the user of what is no error (an
// export that had nothing to write).
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <string>

namespace quillon {

class ErrorBox {
public:
    enum class Choice { Ok, Cancel };
    virtual ~ErrorBox() = default;
    virtual Choice show(const QString& caption, const QString& text) = 0;
    virtual void inform(const QString& caption, const QString& text) = 0;
};

// A QMessageBox with the error icon and the buttons OK and Cancel; anything but OK, closing
// the box included, counts as Cancel.
class MessageErrorBox : public ErrorBox {
public:
    Choice show(const QString& caption, const QString& text) override;
    void inform(const QString& caption, const QString& text) override;
};

// The box itself: error icon, the text as given, the buttons OK and Cancel under those names
// in any language (the text tells the user to press them), OK the default and Escape Cancel.
// A long unbroken run (a deep path, say) wraps anywhere instead of running off the box's
// edge; Ctrl+C still copies the text as given.
class ErrorMessageBox : public QMessageBox {
    Q_OBJECT

public:
    ErrorMessageBox(const QString& caption, const QString& text, QWidget* parent = nullptr);

    // The text as given, without the break opportunities added for display.
    const QString& message() const { return message_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString message_;
};

// The text with a zero-width space between the characters of every run of more than 30
// characters without a space, so that a label may break it anywhere.
QString BreakableAnywhere(const QString& text);

// The application's title: the executable's file name without folder and extension.
QString ErrorBoxCaption();

// Runs a handler; an exception it raises is shown in the box. After Cancel the process ends
// with exit code 0, without running any close handler.
void RunGuarded(ErrorBox& box, const std::function<void()>& handler);

}  // namespace quillon
