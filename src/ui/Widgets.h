#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace mur {
struct CountText;
}

namespace mur::ui {

// The fixed-pitch font of the lists and their header labels.
QFont listFont();
// The windows' own font.
QFont windowFont();

QPushButton* makeButton(const QString& name, const QString& text, QWidget* parent);
QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent);
// A read-only, centred box for a number.
QLineEdit* makeCountBox(const QString& name, const QString& accessibleName, QWidget* parent);
// Gives a list its name, the fixed-pitch font and at least the room for `columns` characters
// and `rows` rows.
void shapeList(QAbstractItemView* list, const QString& name, const QString& accessibleName,
               int columns, int rows);
// A list in the fixed-pitch font, at least wide enough for `columns` characters and high enough
// for `rows` rows.
QListWidget* makeList(const QString& name, const QString& accessibleName, int columns, int rows,
                      QWidget* parent);

// Puts `rows` into a list and marks row `marked` (-1: none), as the core holds the mark.
void setRows(QListWidget* list, const QStringList& rows, int marked);

void showCount(QLineEdit* box, const CountText& count);

// Gives a window its fixed size and puts it in the middle of the primary screen.
void centreOnScreen(QWidget* window);

}  // namespace mur::ui
