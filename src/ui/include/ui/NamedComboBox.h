#pragma once

#include <QString>

class QComboBox;
class QWidget;

namespace mur::ui {

// A combo box that a screen reader reads by its own name, `accessibleName`, with the shown item
// as its value. Qt's own combo box gives its shown text as its name on Linux, so a box that
// chooses a situation would be called "5 on 5" and lose what it is for.
QComboBox* makeNamedComboBox(const QString& name, const QString& accessibleName, QWidget* parent);

// Gives `box`, of whatever combo box class, that reading. Call it before the box is named:
// naming it may make Qt build and keep its accessible interface at once.
void keepAccessibleName(QComboBox* box);

}  // namespace mur::ui
