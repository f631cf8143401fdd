#pragma once

#include <QColor>
#include <QStringList>
#include <QVariant>
#include <vector>

class QAbstractItemView;
class QListWidget;
class QPalette;

namespace mur {
struct RowMeaning;
}

namespace mur::ui {

// Marks the rows `marked` of a list as the core holds the marks, the first of them current;
// none (or only rows the list lacks, such as -1) leaves no row marked and none current.
void showMarks(QAbstractItemView* list, const std::vector<int>& marked);
// Puts `rows` into a list and marks the rows `marked` (showMarks).
void setRows(QListWidget* list, const QStringList& rows, const std::vector<int>& marked);

// What a row of a list tells a screen reader, for Qt's accessible text and description: the one
// way the roster, the locker room and the statistics rows read. Nothing for another role.
QVariant rowMeaningData(const RowMeaning& meaning, int role);

// A text colour that stands out as a warning and stays readable on the palette's base, light or
// dark.
QColor warningColour(const QPalette& palette);

}  // namespace mur::ui
