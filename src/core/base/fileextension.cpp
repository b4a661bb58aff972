#include "core/base/fileextension.h"

#include <QFileInfo>

namespace varrow {

QString fileExtension(const QString& fileName) {
    // Dropping the folder first keeps the dot in "saves.old/career" from counting as an extension.
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

}  // namespace varrow
