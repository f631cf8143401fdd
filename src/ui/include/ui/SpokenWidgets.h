#pragma once

#include <QAccessible>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace mur::ui {

// A status line: a label whose text a screen reader reads as its name and value ("Wrote
// Northfield.lns in …"), with `accessibleName` ("Status") as its description and as its name
// while it is empty. Its role is a status bar, so that a screen reader's "read the status bar"
// finds it.
QLabel* makeStatusLine(const QString& name, const QString& accessibleName, QWidget* parent);

// Shows `text` in a status line. A change is announced to a screen reader as a change of the
// line's name, the one event Qt 6.4 passes on for a text that changes outside the focus.
void showStatusLine(QLabel* line, const QString& text);

// Sends the status lines' announcements to `handler` in place of Qt, which drops every event
// while no screen reader is active, as it always is under the offscreen platform of the window
// tests; those record them here. nullptr gives them back to Qt.
void announceThrough(QAccessible::UpdateHandler handler);

// Makes a box read as a read-only value: its accessible name stays what it is, its text is its
// value, and it is no editable text to a screen reader.
void readAsValue(QLineEdit* box);

}  // namespace mur::ui
