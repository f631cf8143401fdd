#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace mur::ui {

// Where a main window lies, in the two measures that a window system sets as asked, even before
// it has put its frame around the window: the top left corner of the frame (QWidget::move) and
// the size inside the frame (QWidget::resize). The frame's whole size, set back as the size
// inside, would cost the window its frame at every start.
struct WindowPlacement {
    QPoint frameTopLeft;
    QSize size;
    bool operator==(const WindowPlacement&) const = default;
};

// The placement of a window whose frame covers `frameGeometry` around `geometry`.
WindowPlacement placementOf(const QRect& frameGeometry, const QRect& geometry);

// The frame, `frame` being its margins, of a window placed at `placement`, moved and shrunk as
// far as needed to lie wholly in `available`.
QRect placedFrame(const WindowPlacement& placement, const QMargins& frame, const QRect& available);

// Puts a window back at `placement`, moved and shrunk onto the screen that holds its middle;
// false, and nothing changes, when no screen holds it. A window not yet shown has no frame yet,
// so only the moving and shrinking allow for a guessed one.
bool restorePlacement(QWidget* window, const WindowPlacement& placement);

}  // namespace mur::ui
