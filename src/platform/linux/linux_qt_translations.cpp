#include <QLibraryInfo>

#include "platform/qt/qt_translations.h"

namespace quillon {

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

}  // namespace quillon
