/*
 * Turns a stored window placement into a rectangle on one screen, without touching any window
 * itself. The overload without a screen list collects the session's screens and passes them to the
 * other, which does all the arithmetic. That one picks a screen, cuts the size to it and only then
 * moves the window.
 */
#include "gui/app/windowfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace varrow {

namespace {
// The first window, before the user sized one: room for the default columns with every text whole,
// and a page of rows.
constexpr QSize FirstWindowSize(1280, 800);
}  // namespace

QRect fittedGeometry(const WindowPlacement& placement, const QList<QRect>& screens) {
    QRect window(QPoint(0, 0), placement.sized ? QSize(placement.width, placement.height) : FirstWindowSize);
    if (screens.isEmpty()) {
        if (placement.left && placement.top) window.moveTo(*placement.left, *placement.top);
        return window;
    }
    const bool positioned = placement.left && placement.top;
    if (positioned) window.moveTo(*placement.left, *placement.top);

    QRect area = screens.constFirst();
    if (positioned) {
        const auto holding = [&](const QPoint& point) {
            return std::find_if(screens.begin(), screens.end(),
                                [&](const QRect& screen) { return screen.contains(point); });
        };
        if (auto it = holding(window.center()); it != screens.end())
            area = *it;
        else if (it = holding(window.topLeft()); it != screens.end())
            area = *it;
    }
    // The size is cut before the position: a window larger than the area would give the clamps
    // below an upper bound under their lower one, which std::clamp does not allow.
    window.setSize(window.size().boundedTo(area.size()));
    if (!positioned) {
        window.moveCenter(area.center());
        return window;
    }
    // QRect::right() is left + width - 1, hence the + 1: in an area from 0 to 1919 a window 800
    // wide may start at 1120 at most.
    window.moveLeft(std::clamp(window.left(), area.left(), area.right() - window.width() + 1));
    window.moveTop(std::clamp(window.top(), area.top(), area.bottom() - window.height() + 1));
    return window;
}

QRect fittedGeometry(const WindowPlacement& placement) {
    QList<QRect> screens;
    // The primary goes in first because the first entry is the fallback area.
    if (const QScreen* primary = QGuiApplication::primaryScreen()) screens << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen()) screens << screen->availableGeometry();
    return fittedGeometry(placement, screens);
}

}  // namespace varrow
