#pragma once

#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

namespace mur::ui {

// Gives a window its fixed size and puts it in the middle of the primary screen.
void centreOnScreen(QWidget* window);

// Gives a resizable window its first size, the one its layout asks for with every list at its
// full height, but no larger than the available geometry of the screen it opens on; lets its
// lists shrink from then on, so that every control stays reachable on a small screen; and
// puts it in the middle of that screen.
void fitOnScreen(QWidget* window);

// `frame` cut down to `available` and moved into it.
QRect clampedFrame(QRect frame, const QRect& available);

// Lets the window's lists shrink, then moves and sizes the window so that its frame lies where
// `frameFor` puts it, given the margins of the frame around the window. A window not yet shown
// has no frame yet; the margins are then the ones the style draws.
void placeShrinkable(QWidget* window, const std::function<QRect(const QMargins&)>& frameFor);

}  // namespace mur::ui
