// The standard error box. Every event handler of the windows runs through RunGuarded, which
// catches whatever the handler raised and shows the message with OK and Cancel: OK returns
// to the window as it was, Cancel (or closing the box) ends the process at once.
#pragma once

#include <QString>
#include <functional>
#include <string>

namespace quillon {

class ErrorBox {
public:
    enum class Choice { Ok, Cancel };
    virtual ~ErrorBox() = default;
    virtual Choice Show(const QString& caption, const QString& text) = 0;
};

// A QMessageBox with the error icon and the buttons OK and Cancel; anything but OK, closing
// the box included, counts as Cancel.
class MessageErrorBox : public ErrorBox {
public:
    Choice Show(const QString& caption, const QString& text) override;
};

// The application's title: the executable's file name without folder and extension.
QString ErrorBoxCaption();

// Runs a handler; an exception it raises is shown in the box. After Cancel the process ends
// with exit code 0, without running any close handler.
void RunGuarded(ErrorBox& box, const std::function<void()>& handler);

}  // namespace quillon
