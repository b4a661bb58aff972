#pragma once

#include <QList>
#include <QRect>

#include "gui/app/settings.h"

namespace varrow {

// Where a window with the stored placement goes: its size cut to the available area of the screen it
// falls on (the one holding its centre, else its top-left corner, else the primary screen), and its
// position moved so that the whole window lies inside that area. A placement without a stored
// position is centred on the primary screen; one without a stored size is as large as the default
// columns need, within that screen. The screens are given by their available areas, the
// primary first.
QRect fittedGeometry(const WindowPlacement& placement, const QList<QRect>& screens);

// The same over the screens of this session.
QRect fittedGeometry(const WindowPlacement& placement);

}  // namespace varrow
