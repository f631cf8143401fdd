#pragma once

#include <QString>

class QAbstractItemView;
class QLabel;
class QListView;
class QListWidget;
class QPushButton;
class QWidget;

namespace mur::ui {

QPushButton* makeButton(const QString& name, const QString& text, QWidget* parent);
QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent);
// The header line above the roster and locker room lists, its columns explained in its tooltip.
QLabel* makeRosterHeader(const QString& name, QWidget* parent);
// Gives a list its name, the fixed-pitch font and at least the room for `columns` characters
// and `rows` rows.
void shapeList(QAbstractItemView* list, const QString& name, const QString& accessibleName,
               int columns, int rows);
// A list in the fixed-pitch font, at least wide enough for `columns` characters and high enough
// for `rows` rows.
QListWidget* makeList(const QString& name, const QString& accessibleName, int columns, int rows,
                      QWidget* parent);
// The same for a list that shows a model of the core's rows.
QListView* makeListView(const QString& name, const QString& accessibleName, int columns, int rows,
                        QWidget* parent);

}  // namespace mur::ui
