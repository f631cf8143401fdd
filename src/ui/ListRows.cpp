#include "ui/ListRows.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QPalette>
#include <algorithm>
#include <iterator>

#include "league/RowMeaning.h"
#include "ui/LeagueText.h"

namespace mur::ui {

void setRows(QListWidget* list, const QStringList& rows, const std::vector<int>& marked) {
    if (list->count() != rows.size()) {
        list->clear();
        list->addItems(rows);
    } else {
        for (int i = 0; i < rows.size(); ++i) {
            if (list->item(i)->text() != rows[i]) {
                list->item(i)->setText(rows[i]);
            }
        }
    }
    showMarks(list, marked);
}

void showMarks(QAbstractItemView* list, const std::vector<int>& marked) {
    const int count = list->model()->rowCount();
    std::vector<int> shown;
    std::copy_if(marked.begin(), marked.end(), std::back_inserter(shown),
                 [count](int row) { return row >= 0 && row < count; });
    if (shown.empty()) {
        // No current row either: a key that acts on the current row must not find one that the
        // manager did not mark, and the arrow keys start again at the top.
        list->selectionModel()->clear();
        return;
    }
    // The current row is set without marking, and the marks are replaced whole: a list that
    // marks several rows would otherwise keep, or mark anew, the row the manager last unmarked
    // with Ctrl, which the core no longer marks.
    QItemSelectionModel* marks = list->selectionModel();
    marks->setCurrentIndex(list->model()->index(shown.front(), 0), QItemSelectionModel::NoUpdate);
    QItemSelection selection;
    for (const int row : shown) {
        const QModelIndex index = list->model()->index(row, 0);
        selection.select(index, index);
    }
    marks->select(selection, QItemSelectionModel::ClearAndSelect);
}

QVariant rowMeaningData(const RowMeaning& meaning, int role) {
    switch (role) {
        case Qt::AccessibleTextRole:
            return QString::fromStdString(meaning.spoken);
        case Qt::AccessibleDescriptionRole:
            return QString::fromStdString(meaning.description);
        default:
            return {};
    }
}

QColor warningColour(const QPalette& palette) {
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    return dark ? QColor(0xff, 0x8a, 0x65) : QColor(0xb3, 0x26, 0x1e);
}

}  // namespace mur::ui
