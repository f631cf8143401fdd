// The Lines window's keyboard and drag and drop: every path ends in the same core calls as a
// click, so the rules and messages are the same.
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>

#include "lines/LineEditor.h"
#include "lines/LineKeyboard.h"
#include "ui/LockerRoomFrame.h"
#include "ui/frmLines.h"

namespace mur::ui {

namespace {

// The arrow of a key as (columns, rows), or (0, 0) for another key.
std::pair<int, int> arrow(int key) {
    switch (key) {
        case Qt::Key_Left:
            return {-1, 0};
        case Qt::Key_Right:
            return {1, 0};
        case Qt::Key_Up:
            return {0, -1};
        case Qt::Key_Down:
            return {0, 1};
        default:
            return {0, 0};
    }
}

}  // namespace

void frmLines::focusBox(int box) {
    if (box == kGoalieBox || (box >= 0 && box < kLineBoxes)) {
        boxWidget(box)->setFocus(Qt::OtherFocusReason);
    }
}

bool frmLines::box_keyPress(int box, QKeyEvent* key) {
    if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) {
        return false;
    }
    const int code = key->key();
    if (code >= Qt::Key_0 && code <= Qt::Key_9) {
        typeDigit(box, code - Qt::Key_0);
        return true;
    }
    if (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Space) {
        if (!typed_.isEmpty()) {
            commitTypedNumber();
        } else {
            box_click(box);
        }
        return true;
    }
    if (code == Qt::Key_Delete || code == Qt::Key_Backspace) {
        box_delete(box);
        return true;
    }
    const auto [columns, rows] = arrow(code);
    if (columns != 0 || rows != 0) {
        focusBox(neighbourBox(session_.game.lines.currentSituation, box, columns, rows));
        return true;
    }
    return false;
}

void frmLines::typeDigit(int box, int digit) {
    if (typedBox_ != box) {
        typed_.clear();
    }
    typedBox_ = box;
    // A jersey number has two digits at most; a third starts over from the last two.
    typed_ = (typed_ + QString::number(digit)).right(2);
    numberPause_.start();
    renderBoxes();
}

void frmLines::commitTypedNumber() {
    numberPause_.stop();
    const int box = typedBox_;
    const int number = typed_.toInt();
    typed_.clear();
    typedBox_ = -1;
    if (box >= 0) {
        placeNumberInLine(session_, prompt_, number, box);
        refreshAll_();
    }
}

// A click places the marked player when the button goes up without a drag; a drag that
// starts on a box holding a player carries the box.
bool frmLines::box_mouse(int box, QEvent* event) {
    QLineEdit* widget = boxWidget(box);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (!widget->isEnabled()) {
        return true;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            widget->setFocus(Qt::MouseFocusReason);
            pressAt_ = mouse->position().toPoint();
            pressedBox_ = box;
            dragged_ = false;
            break;
        case QEvent::MouseMove:
            if (pressedBox_ == box && box != kGoalieBox && !dragged_ &&
                (mouse->buttons() & Qt::LeftButton) &&
                (mouse->position().toPoint() - pressAt_).manhattanLength() >=
                    QApplication::startDragDistance() &&
                !widget->text().trimmed().isEmpty()) {
                dragged_ = true;
                auto* drag = new QDrag(widget);
                auto* mime = new QMimeData;
                mime->setData(kBoxMime, QByteArray::number(box));
                drag->setMimeData(mime);
                drag->exec(Qt::MoveAction);
            }
            break;
        case QEvent::MouseButtonRelease:
            if (pressedBox_ == box && !dragged_ && mouse->button() == Qt::LeftButton) {
                box_click(box);
            }
            pressedBox_ = -1;
            break;
        default:
            break;
    }
    return true;
}

// A drag over a box that can take it is accepted and the box tinted, so the pointer and the
// box show where it would land.
bool frmLines::box_drag(int box, QEvent* event) {
    const QEvent::Type type = event->type();
    // A drag leaving carries nothing; every other drag event is a drop event.
    auto* drag = type == QEvent::DragLeave ? nullptr : static_cast<QDropEvent*>(event);
    const QMimeData* mime = drag == nullptr ? nullptr : drag->mimeData();
    const bool known = mime != nullptr && (mime->hasFormat(kRowMime) || mime->hasFormat(kBoxMime));
    const int previous = dropTarget_;
    dropTarget_ = (type == QEvent::DragEnter || type == QEvent::DragMove) && known ? box : -1;
    if (known && drag != nullptr) {
        drag->acceptProposedAction();
    }
    if (type == QEvent::Drop && known) {
        box_drop(box, *drag);
    } else if (previous != dropTarget_) {
        renderBoxes();
    }
    return true;
}

void frmLines::box_drop(int box, const QDropEvent& drop) {
    const QMimeData* mime = drop.mimeData();
    if (mime->hasFormat(kBoxMime)) {
        moveLineBox(session_, prompt_, mime->data(kBoxMime).toInt(), box);
        refreshAll_();
        return;
    }
    const int row = mime->data(kRowMime).toInt();
    gamebox_click(row);
    box_click(box);
}

}  // namespace mur::ui
