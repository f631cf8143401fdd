/*
 * Keeps a combo box's chosen team apart from the row it only shows while keys browse through it,
 * emitting chosen for a deliberate pick and browsed for each move.
 */
#include "ui/TeamPicker.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "ui/NamedComboBox.h"

namespace mur::ui {

TeamPicker::TeamPicker(QWidget* parent) : QComboBox(parent) {
    keepAccessibleName(this);
    setFocusPolicy(Qt::StrongFocus);  // a wheel passing over it gives it no focus
    // activated also fires when keys move with the list closed; browsing_ keeps those moves from
    // choosing.
    connect(this, &QComboBox::activated, this, [this](int row) {
        if (!browsing_) {
            choose(row);
        }
    });
}

void TeamPicker::choose(int row) {
    // Browsing ends before the choice is announced.
    Q_EMIT browsed(-1);
    Q_EMIT chosen(row);
}

void TeamPicker::showChosen(int row) {
    chosen_ = row;
    // Blocks the box's signals, so showing a row emits nothing.
    const QSignalBlocker blocker(this);
    setCurrentIndex(row);
}

void TeamPicker::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentIndex() >= 0) {
        choose(currentIndex());
        return;
    }
    const int before = currentIndex();
    browsing_ = true;
    QComboBox::keyPressEvent(event);
    browsing_ = false;
    if (currentIndex() != before) {
        Q_EMIT browsed(currentIndex());
    }
}

void TeamPicker::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void TeamPicker::focusOutEvent(QFocusEvent* event) {
    // Leaving while browsing shows the chosen row again and ends browsing.
    if (currentIndex() != chosen_) {
        showChosen(chosen_);
        Q_EMIT browsed(-1);
    }
    QComboBox::focusOutEvent(event);
}

}  // namespace mur::ui
