#include "ui/ReportListModel.h"

#include "stats/StatsColumns.h"
#include "ui/LeagueText.h"

namespace mur::ui {

void ReportListModel::setRows(const std::vector<std::string>& rows,
                              const std::vector<ReportLine>& lines, const QString& headingNote,
                              QSize rowSize) {
    beginResetModel();
    rows_ = &rows;
    lines_ = &lines;
    headingNote_ = headingNote;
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
        case Qt::ToolTipRole: {
            const QString explained = headingExplained(index.row());
            return explained.isEmpty() ? QVariant() : explained + u'\n' + headingNote_;
        }
        case Qt::AccessibleDescriptionRole:
            return headingExplained(index.row());
        default:
            return {};
    }
}

QString ReportListModel::headingExplained(int row) const {
    const auto r = static_cast<std::size_t>(row);
    if (lines_ == nullptr || r >= lines_->size() ||
        (*lines_)[r].kind != ReportLine::Kind::Heading) {
        return {};
    }
    return QString::fromStdString(sectionColumnsExplained((*lines_)[r].section));
}

}  // namespace mur::ui
