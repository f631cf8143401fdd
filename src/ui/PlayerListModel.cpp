/*
 * Presents rows of league text as a list model without copying them. showRows keeps pointers to
 * the caller's row and meaning vectors, which must stay alive until the next showRows. A change in
 * the row count is announced as insertions or removals at the end, and then every row is reported
 * changed. A row with a place from showPlaces is greyed and names its place in its tooltip and
 * description; otherwise an injured row takes the warning colour.
 */
#include "ui/PlayerListModel.h"

#include <QBrush>
#include <utility>

#include "ui/LeagueText.h"
#include "ui/ListRows.h"

namespace mur::ui {

PlayerListModel::PlayerListModel(QColor warning, QColor placed, QObject* parent)
    : QAbstractListModel(parent), warning_(warning), placed_(placed) {}

void PlayerListModel::showRows(const std::vector<LeagueText>& rows,
                               const std::vector<RowMeaning>& meanings) {
    rows_ = &rows;
    meanings_ = &meanings;
    const int count = static_cast<int>(rows.size());
    // Going from 3 rows to 5 inserts rows 3 and 4; going from 5 to 2 removes rows 2 to 4.
    if (count > shownRows_) {
        beginInsertRows({}, shownRows_, count - 1);
        shownRows_ = count;
        endInsertRows();
    } else if (count < shownRows_) {
        beginRemoveRows({}, count, shownRows_ - 1);
        shownRows_ = count;
        endRemoveRows();
    }
    allRowsChanged();
}

void PlayerListModel::showPlaces(std::vector<std::string> places) {
    places_ = std::move(places);
    allRowsChanged();
}

void PlayerListModel::allRowsChanged() {
    // With no rows, index(shownRows_ - 1) would be invalid, so nothing is emitted.
    if (shownRows_ > 0) {
        Q_EMIT dataChanged(index(0), index(shownRows_ - 1));
    }
}

int PlayerListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownRows_;
}

QString PlayerListModel::place(std::size_t row) const {
    return row < places_.size() ? QString::fromStdString(places_[row]) : QString();
}

QVariant PlayerListModel::data(const QModelIndex& index, int role) const {
    // The vector's own size is also checked, since it belongs to the caller and may have shrunk
    // since showRows.
    if (!index.isValid() || rows_ == nullptr || index.row() >= rowCount() ||
        static_cast<std::size_t>(index.row()) >= rows_->size()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    // A row without a meaning uses a default-constructed RowMeaning.
    static const RowMeaning unknown;
    const RowMeaning& meaning = row < meanings_->size() ? (*meanings_)[row] : unknown;
    const QString where = place(row);
    switch (role) {
        case Qt::DisplayRole:
            return fromLeagueText((*rows_)[row]);
        case Qt::ToolTipRole:
            return where.isEmpty() ? QVariant() : where;
        case Qt::ForegroundRole:
            if (!where.isEmpty()) {
                return QBrush(placed_);
            }
            // An empty QVariant leaves the view's default text colour.
            return meaning.injured ? QVariant(QBrush(warning_)) : QVariant();
        case Qt::AccessibleDescriptionRole: {
            const QString ratings = rowMeaningData(meaning, role).toString();
            return where.isEmpty() ? ratings
                                   : tr("Placed: %1").arg(where) + QStringLiteral("; ") + ratings;
        }
        default:
            return rowMeaningData(meaning, role);
    }
}

}  // namespace mur::ui
