#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace mur {
struct CountText;
}

namespace mur::ui {

// A read-only, centred box for a number, which a screen reader reads as a read-only value.
QLineEdit* makeCountBox(const QString& name, const QString& accessibleName, QWidget* parent);

// Shows a count, red when out of range; the reason for the red joins the box's accessible name.
void showCount(QLineEdit* box, const CountText& count);

}  // namespace mur::ui
