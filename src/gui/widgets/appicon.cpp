/*
 * Builds resource paths from an icon's name: "load" gives :/icons/load-24.png and
 * :/icons/load-48.png, or :/icons/load.svg without VARROW_PNG_ICONS.
 */
#include "gui/widgets/appicon.h"

namespace varrow {

QIcon appIcon(const QString& name) {
#ifdef VARROW_PNG_ICONS
    QIcon icon;
    for (const int size : {24, 48}) icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size));
    return icon;
#else
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
#endif
}

}  // namespace varrow
