#pragma once

#include <QAbstractListModel>
#include <QSize>
#include <string>
#include <vector>

namespace mur::ui {

// A list's rows straight from the core's report: a row's text is made only when the view asks
// for it, so that a list of thousands of rows costs what its visible rows cost. Every row has
// the same size, which the view is told beforehand.
class ReportListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Shows `rows`, which must outlive the model or the next call; `rowSize` is the size of
    // every row.
    void setRows(const std::vector<std::string>& rows, QSize rowSize);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const std::vector<std::string>* rows_ = nullptr;
    QSize rowSize_;
};

}  // namespace mur::ui
