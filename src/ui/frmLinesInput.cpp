// The Lines window's keyboard and drag and drop: every path ends in the same core calls as a
// click, so the rules and messages are the same.
#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <functional>
#include <optional>
#include <utility>

#include "lines/LineEditor.h"
#include "lines/LineKeyboard.h"
#include "ui/LockerRoomFrame.h"
#include "ui/TypingClock.h"
#include "ui/frmLines.h"

namespace mur::ui {

namespace {

// The name of a Qt key where the core tells keys apart.
KeyName keyName(int code) {
    switch (code) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return KeyName::Enter;
        case Qt::Key_Space:
            return KeyName::Space;
        case Qt::Key_Escape:
            return KeyName::Escape;
        case Qt::Key_Delete:
            return KeyName::Delete;
        case Qt::Key_Backspace:
            return KeyName::Backspace;
        case Qt::Key_Left:
            return KeyName::Left;
        case Qt::Key_Right:
            return KeyName::Right;
        case Qt::Key_Up:
            return KeyName::Up;
        case Qt::Key_Down:
            return KeyName::Down;
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            return KeyName::Modifier;
        default:
            return KeyName::Other;
    }
}

// A key as the core reads it.
LineKeyPress lineKeyPress(const QKeyEvent& key) {
    const bool command = (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != 0;
    return {keyName(key.key()), key.text().toStdString(), command};
}

// Whether an event starts something besides typing, placing or dropping a number: a mouse
// button pressed anywhere, or any other key.
bool startsSomethingElse(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            return keyPlacesTypedNumber(lineKeyPress(static_cast<const QKeyEvent&>(event)));
        default:
            return false;
    }
}

// Sees every event of the application before its receiver does, and hands it on.
class EventWatch : public QObject {
public:
    explicit EventWatch(std::function<void(const QEvent&)> seen) : seen_(std::move(seen)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        seen_(*event);
        return false;
    }

private:
    std::function<void(const QEvent&)> seen_;
};

}  // namespace

void frmLines::focusBox(int box) {
    if (box == kGoalieBox || (box >= 0 && box < kLineBoxes)) {
        boxWidget(box)->setFocus(Qt::OtherFocusReason);
    }
}

bool frmLines::box_keyPress(int box, QKeyEvent* key) {
    using Action = LineKeyMeaning::Action;
    const LineKeyMeaning meaning = lineKeyMeaning(session_.game.lines, box, lineKeyPress(*key));
    switch (meaning.action) {
        case Action::TypeDigit:
            typeDigit(box, meaning.digit);
            return true;
        case Action::PlaceTyped:
            placeWaitingNumber();
            return true;
        case Action::ClickBox:
            box_click(box);
            return true;
        case Action::DropTyped:
            clock_.stopAlarm();
            act(session_, [this] { dropTypedNumber(session_); });
            return true;
        case Action::EmptyBox:
            box_delete(box);
            return true;
        case Action::Focus:
            focusBox(meaning.box);
            return true;
        case Action::Pass:
            break;
    }
    return false;  // the window's own keys go on: Escape hides it
}

void frmLines::typeDigit(int box, int digit) {
    act(session_, [&] { typeLineDigit(session_, prompt_, box, digit, clock_.nowMs()); });
    clock_.setAlarm(kJerseyTypingPauseMs, [this] { placeWaitingNumber(); });
}

void frmLines::placeWaitingNumber() {
    clock_.stopAlarm();
    if (typingNumber(session_.game.lines)) {
        act(session_, [this] { placeTypedNumber(session_, prompt_); });
    }
}

// A typed number belongs to the box and the situation it was typed in: whatever else the
// manager does, a click anywhere, another key, a shortcut, places it first.
void frmLines::watchForOtherInput() {
    inputWatch_ = std::make_unique<EventWatch>([this](const QEvent& event) {
        if (typingNumber(session_.game.lines) && startsSomethingElse(event)) {
            placeWaitingNumber();
        }
    });
}

// A number still waiting when the window is hidden, by the window system's close for one, is
// placed.
void frmLines::hideEvent(QHideEvent* event) {
    placeWaitingNumber();
    QDialog::hideEvent(event);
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
            if (pressedBox_ == box && !dragged_ && (mouse->buttons() & Qt::LeftButton) &&
                (mouse->position().toPoint() - pressAt_).manhattanLength() >=
                    QApplication::startDragDistance() &&
                mayDragFrom(session_.game, box)) {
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

namespace {

// What a drag carries, if it is a locker room row or a line box.
std::optional<DragSource> dragSource(const QMimeData* mime) {
    if (mime == nullptr) {
        return std::nullopt;
    }
    if (mime->hasFormat(kBoxMime)) {
        return DragSource{DragSource::Kind::Box, mime->data(kBoxMime).toInt()};
    }
    if (mime->hasFormat(kRowMime)) {
        return DragSource{DragSource::Kind::Row, mime->data(kRowMime).toInt()};
    }
    return std::nullopt;
}

}  // namespace

// A drag shows at once whether a box would take it: one that would is tinted and the pointer
// says yes; one that would not stays as it is, the pointer says no and the status line why.
bool frmLines::box_drag(int box, QEvent* event) {
    const QEvent::Type type = event->type();
    // A drag leaving carries nothing; every other drag event is a drop event.
    auto* drag = type == QEvent::DragLeave ? nullptr : static_cast<QDropEvent*>(event);
    const std::optional<DragSource> source =
        drag == nullptr ? std::nullopt : dragSource(drag->mimeData());
    if (type == QEvent::Drop && source) {
        drag->acceptProposedAction();
        dropTarget_ = -1;
        box_drop(box, *source);
        return true;
    }
    if (source && type != QEvent::Drop) {
        box_dragOver(box, *source, *drag);
        return true;
    }
    if (dropTarget_ != -1) {
        dropTarget_ = -1;
        renderBoxes();
    }
    return true;
}

// A drag over the lines between the boxes, or over a greyed box: the area takes it in, so that
// the moves keep coming, and hands each one on to the box under the pointer, if any.
bool frmLines::linesArea_drag(QEvent* event) {
    if (event->type() == QEvent::DragLeave) {
        return box_drag(-1, event);
    }
    auto* drag = static_cast<QDropEvent*>(event);
    const int box = boxIndex(linesArea_->childAt(drag->position().toPoint()));
    if (box >= 0) {
        box_drag(box, event);
    } else {
        drag->ignore();
    }
    if (event->type() == QEvent::DragEnter && dragSource(drag->mimeData())) {
        drag->accept();
    }
    return true;
}

void frmLines::box_dragOver(int box, DragSource source, QDropEvent& drag) {
    DragOver over;
    act(session_, [&] { over = dragOverLineBox(session_, source, box); });
    const int target = over.taken ? box : -1;
    if (over.taken) {
        drag.acceptProposedAction();
    } else {
        drag.ignore();
    }
    if (target != dropTarget_) {
        dropTarget_ = target;
        renderBoxes();
    }
}

void frmLines::box_drop(int box, DragSource source) {
    act(session_, [&] { dropOnLineBox(session_, source, box); });
}

}  // namespace mur::ui
