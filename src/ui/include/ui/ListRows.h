#pragma once

#include <QColor>
#include <QStringList>
#include <QVariant>
#include <vector>

class QListWidget;
class QPalette;

namespace mur {
struct RowMeaning;
}

namespace mur::ui {

// Puts `rows` into a list and marks the rows `marked` as the core holds the marks, the first of
// them current; none (or only rows the list lacks, such as -1) leaves no row marked and none
// current.
void setRows(QListWidget* list, const QStringList& rows, const std::vector<int>& marked);
// The same for rows of players: each row also says what it means to a screen reader (its
// accessible text, with the ratings as its description), and an injured player's row is drawn in
// the warning colour. `meanings[i]` belongs to `rows[i]`.
void setRows(QListWidget* list, const QStringList& rows, const std::vector<RowMeaning>& meanings,
             const std::vector<int>& marked);

// What a player row keeps beside its text: its ratings in words, and whether he is injured.
inline constexpr int kRatingsRole = Qt::UserRole + 1;
inline constexpr int kInjuredRole = Qt::UserRole + 2;

// What a row of a list tells a screen reader and its own drawing, for each of the roles above
// and Qt's accessible text and description: the one way the roster, the locker room and the
// statistics rows read. Nothing for another role.
QVariant rowMeaningData(const RowMeaning& meaning, int role);

// A text colour that stands out as a warning and stays readable on the palette's base, light or
// dark.
QColor warningColour(const QPalette& palette);

}  // namespace mur::ui
