#include "ui/ReportListModel.h"

#include "ui/LeagueText.h"

namespace mur::ui {

void ReportListModel::setRows(const std::vector<std::string>& rows, QSize rowSize) {
    beginResetModel();
    rows_ = &rows;
    rowSize_ = rowSize;
    endResetModel();
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || rows_ == nullptr) {
        return 0;
    }
    return static_cast<int>(rows_->size());
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return fromLeagueText((*rows_)[static_cast<std::size_t>(index.row())]);
        case Qt::SizeHintRole:
            return rowSize_;
        default:
            return {};
    }
}

}  // namespace mur::ui
