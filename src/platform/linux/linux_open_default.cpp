#include <QDesktopServices>

#include "platform/open_default.h"
#include "platform/qt/desktop_open.h"

namespace quillon {

bool OpenInDefaultApp(const std::string& text) {
    return OpenWithDesktop(text, [](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

}  // namespace quillon
