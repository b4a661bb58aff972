#include "gui/widgets/regularfile.h"

#include <QFileInfo>
#include <QObject>

#include "gui/widgets/userdialogs.h"

namespace varrow {

QString notRegularFileMessage(const QString& fileName) {
    if (fileName.isEmpty()) return QString();
    const QFileInfo info(fileName);
    if (!info.exists() || info.isFile()) return QString();
    return info.isDir()
               ? QObject::tr("Cannot open \"%1\": it is a folder, not a file.").arg(fileName)
               : QObject::tr(
                     "Cannot open \"%1\": it is not a regular file (a named pipe or a device is only "
                     "read by varrow-cli).")
                     .arg(fileName);
}

bool regularFilesOrError(QWidget* parent, UserDialogs& dialogs, const QStringList& fileNames) {
    for (const QString& fileName : fileNames) {
        const QString message = notRegularFileMessage(fileName);
        if (message.isEmpty()) continue;
        dialogs.showError(parent, message);
        return false;
    }
    return true;
}

}  // namespace varrow
