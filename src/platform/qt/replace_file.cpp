// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/replace_file.h"

#include <QFileInfo>
#include <QSaveFile>

#include "core/error.h"
#include "platform/file_owner.h"
#include "platform/path_syntax.h"

namespace quillon {

void ReplaceFile(const std::string& path, const std::string& bytes) {
    if (path.empty()) throw Error(UnableToCreateFileMessage(path));
    switch (WriteWayFor(TargetKindOf(path))) {
        case WriteWay::Refuse:
            throw Error(UnableToCreateFileMessage(path));
        case WriteWay::WriteInto:
            WriteInto(path, bytes);
            return;
        case WriteWay::ReplaceInOneStep:
            break;
    }
#ifdef _WIN32
    // Qt reads "\\?\C:\..." as a share named "?" and adds that prefix itself where a path
    // needs it.
    const QString name = QString::fromStdString(PlainWindowsPath(path));
#else
    const QString name = QString::fromStdString(path);
#endif
    const QFileInfo target(name);
    // A rename replaces a file the user may not write as readily as any other, so such a file
    // is refused before anything is written.
    if (target.isDir() || (target.exists() && !target.isWritable())) {
        throw Error(UnableToCreateFileMessage(path));
    }

    QSaveFile file(name);
    // No writing straight into the target when its folder refuses a temporary file: that would
    // give up the promise that a failed export leaves the earlier report whole.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) throw Error(UnableToCreateFileMessage(path));
    // The replacement keeps the earlier file's owner where the process may set it (as root),
    // and its mode: QSaveFile copies the permissions it reads for this process, which as root
    // turn a 0444 report into 0644.
    if (const std::optional<FileOwner> earlier = OwnerOf(path)) GiveOwner(file.handle(), *earlier);

    if (!bytes.empty()) {
        const auto size = static_cast<qint64>(bytes.size());
        // Qt 6.4 commits after a write cut short or a failed final flush; check both and
        // cancel, so that commit() discards the temporary file.
        if (file.write(bytes.data(), size) != size || !file.flush()) {
            file.cancelWriting();
            file.commit();
            throw Error(kStreamWriteErrorMessage);
        }
    }
    if (!file.commit()) {
        // Every byte was written: what fails now is closing the file (a write error) or moving
        // it into the target's place, which to the user is a file that could not be created.
        throw Error(file.error() == QFileDevice::WriteError ? kStreamWriteErrorMessage
                                                            : UnableToCreateFileMessage(path));
    }
}

}  // namespace quillon
