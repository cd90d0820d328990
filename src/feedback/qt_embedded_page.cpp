// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>

#include "feedback/embedded_page.h"
#include "feedback/page_constants.h"

namespace quillon {

// Only a failed open gives nothing; an empty resource is a present, empty string. The bytes are
// copied without any text conversion.
std::optional<std::string> EmbeddedPage() {
    QFile resource(QString::fromLatin1(kPageResourcePath));
    if (!resource.open(QIODevice::ReadOnly)) return std::nullopt;
    return resource.readAll().toStdString();
}

}  // namespace quillon
