/*
 * Saves and restores a window's position: a placement pairs the frame's top-left corner with the
 * client area's size, and restoring adds the current frame margins back to that size and passes
 * the rectangle to clampedFrame with the available area of the screen under the client area's
 * centre.
 */
#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/ScreenFit.h"

namespace mur::ui {

WindowPlacement placementOf(const QRect& frameGeometry, const QRect& geometry) {
    return {frameGeometry.topLeft(), geometry.size()};
}

QRect placedFrame(const WindowPlacement& placement, const QMargins& frame, const QRect& available) {
    return clampedFrame(QRect(placement.frameTopLeft, placement.size.grownBy(frame)), available);
}

bool restorePlacement(QWidget* window, const WindowPlacement& placement) {
    const QRect inside(placement.frameTopLeft, placement.size);
    const QScreen* screen = QGuiApplication::screenAt(inside.center());
    // A placement whose centre lies on no screen, or whose size is empty, is refused and the
    // window is left untouched.
    if (screen == nullptr || inside.isEmpty()) {
        return false;
    }
    const QRect available = screen->availableGeometry();
    placeShrinkable(window, [&](const QMargins& margins) {
        return placedFrame(placement, margins, available);
    });
    return true;
}

}  // namespace mur::ui
