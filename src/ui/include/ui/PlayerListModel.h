#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <string>
#include <vector>

#include "league/LeagueText.h"
#include "league/RowMeaning.h"

namespace mur::ui {

// A list of players straight from the core's view data, the roster list's or the locker room's:
// a row's text, what it tells a screen reader (rowMeaningData) and, for an injured player, the
// warning colour. In the Lines window a row whose player is placed in the shown situation is
// greyed and says where he plays.
class PlayerListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // `warning` is the colour of an injured player's row, `placed` that of a placed one's.
    PlayerListModel(QColor warning, QColor placed, QObject* parent);

    // Shows the core's `rows`, described by `meanings`; both must outlive the model or the next
    // call, which they do as members of the session's view data.
    void showRows(const std::vector<LeagueText>& rows, const std::vector<RowMeaning>& meanings);
    // Where each row's player is placed, "" for none; a row beyond `places` is placed nowhere.
    void showPlaces(std::vector<std::string> places);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString place(std::size_t row) const;
    void allRowsChanged();

    QColor warning_;
    QColor placed_;
    const std::vector<LeagueText>* rows_ = nullptr;
    const std::vector<RowMeaning>* meanings_ = nullptr;
    std::vector<std::string> places_;
    int shownRows_ = 0;  // the rows the view knows of, until it is told of the core's
};

}  // namespace mur::ui
