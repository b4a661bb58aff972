#pragma once

#include <QIcon>
#include <QString>

namespace varrow {

// One of the program's own icons by its name ("search", "load"): drawn from SVG, or from PNG
// renderings of it where Qt's SVG plugins are not shipped (the Windows build).
QIcon appIcon(const QString& name);

}  // namespace varrow
