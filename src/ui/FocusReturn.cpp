/*
 * Remembers the owner's window and the widget focused at construction, and on destruction
 * reactivates that window and refocuses the widget.
 */
#include "ui/FocusReturn.h"

#include <QApplication>

namespace mur::ui {

FocusReturn::FocusReturn(QWidget* owner)
    : window_(owner->window()), focused_(QApplication::focusWidget()) {}

FocusReturn::~FocusReturn() {
    if (window_ == nullptr || !window_->isVisible()) {
        return;
    }
    window_->activateWindow();
    // The widget gets focus back only if it still sits in the remembered window.
    if (focused_ != nullptr && focused_->window() == window_) {
        focused_->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace mur::ui
