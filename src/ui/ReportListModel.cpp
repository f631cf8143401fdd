/*
 * Presents a stats report as a read-only list. setReport keeps a pointer to the StatsState, which
 * must stay alive while the model shows it, and resets the model. Every row gets the same size
 * hint. Heading rows get a tooltip made of their description and the heading note.
 */
#include "ui/ReportListModel.h"

#include "stats/StatsMeaning.h"
#include "ui/LeagueText.h"
#include "ui/ListRows.h"

namespace mur::ui {

void ReportListModel::setReport(const StatsState& stats, const QString& headingNote,
                                QSize rowSize) {
    // A reset is used rather than row changes, since the whole report may differ.
    beginResetModel();
    stats_ = &stats;
    headingNote_ = headingNote;
    rowSize_ = rowSize;
    endResetModel();
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || stats_ == nullptr) {
        return 0;
    }
    // Before any report is set, the list has no rows.
    return static_cast<int>(stats_->report.size());
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return fromLeagueText(stats_->report[row]);
        case Qt::SizeHintRole:
            return rowSize_;
        case Qt::ToolTipRole: {
            // lines may be shorter than report, and rows past its end are not headings.
            const bool heading =
                row < stats_->lines.size() && stats_->lines[row].kind == ReportLine::Kind::Heading;
            // The tooltip shows the heading's description, a newline, then the note.
            return heading ? QString::fromStdString(reportRowMeaning(*stats_, row).description) +
                                 u'\n' + headingNote_
                           : QVariant();
        }
        case Qt::AccessibleTextRole:
        case Qt::AccessibleDescriptionRole:
            return rowMeaningData(reportRowMeaning(*stats_, row), role);
        default:
            return {};
    }
}

}  // namespace mur::ui
