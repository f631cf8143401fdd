#pragma once

#include <QAbstractListModel>
#include <QSize>

#include "stats/StatsState.h"

namespace mur::ui {

// A list's rows straight from the core's report: a row's text and meaning are made only when
// the view asks for them, so that a list of thousands of rows costs what its visible rows
// cost. Every row has the same size, which the view is told beforehand.
class ReportListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Shows the report of `stats`, which must outlive the model or the next call. A row reads
    // to a screen reader as reportRowMeaning says; a heading row explains its columns in its
    // tooltip too, followed by `headingNote`. `rowSize` is the size of every row.
    void setReport(const StatsState& stats, const QString& headingNote, QSize rowSize);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const StatsState* stats_ = nullptr;
    QString headingNote_;
    QSize rowSize_;
};

}  // namespace mur::ui
