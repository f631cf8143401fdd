#pragma once

#include <QAbstractListModel>
#include <QSize>
#include <string>
#include <vector>

#include "stats/StatsState.h"

namespace mur::ui {

// A list's rows straight from the core's report: a row's text is made only when the view asks
// for it, so that a list of thousands of rows costs what its visible rows cost. Every row has
// the same size, which the view is told beforehand.
class ReportListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Shows `rows`, which must outlive the model or the next call; `lines` tells what each row
    // is, and a heading row explains its columns in its tooltip and accessible description,
    // followed by `headingNote`. `rowSize` is the size of every row.
    void setRows(const std::vector<std::string>& rows, const std::vector<ReportLine>& lines,
                 const QString& headingNote, QSize rowSize);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // The explanation of a heading row's columns; empty for any other row.
    QString headingExplained(int row) const;

    const std::vector<std::string>* rows_ = nullptr;
    const std::vector<ReportLine>* lines_ = nullptr;
    QString headingNote_;
    QSize rowSize_;
};

}  // namespace mur::ui
