/*
 * Builds the locker room group box, with its position selector, the five position count boxes
 * under their letters, the dressed count, a layout for window buttons, a header and the dressed
 * players' list. render copies a LockerRoomView into these widgets with signals blocked, so only
 * the manager's own actions emit rowMarked and positionChosen. showPlaced colours and describes
 * each row by where its player is placed. An event filter on the list's viewport starts row drags
 * and takes box drops, which it reports through boxDropped.
 */
#include "ui/LockerRoomFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/Controls.h"
#include "ui/CountBoxes.h"
#include "ui/LeagueText.h"
#include "ui/ListRows.h"

namespace mur::ui {

LockerRoomFrame::LockerRoomFrame(LockerRoomWindow window, const QString& headerLabelName,
                                 const QString& positionLabelName, QWidget* parent)
    : QGroupBox(tr("Locker room"), parent), window_(window) {
    setObjectName(QStringLiteral("locker"));

    auto* positionLabel = makeLabel(positionLabelName, tr("Player position:"), this);
    position_ = new QComboBox(this);
    position_->setObjectName(QStringLiteral("position"));
    position_->setAccessibleName(tr("Game position of the marked player"));
    // Items follow the order of kPositions, and that is the index render sets from the mark.
    for (const Position position : kPositions) {
        position_->addItem(positionText(position));
    }
    // No position shows until render sets one from the mark.
    position_->setCurrentIndex(-1);
    // The buddy lets the label's Alt letter move focus to the selector.
    positionLabel->setBuddy(position_);

    // Each counter box carries its own letter above it, so the letters stay aligned whatever
    // the font.
    auto* counters = new QGridLayout;
    const QStringList names = {tr("Centres"), tr("Left wings"), tr("Right wings"), tr("Defencemen"),
                               tr("Goalies")};
    // Five, the size of positions_. kPositions is indexed by the same i, so each letter stands
    // above its own count box.
    for (int i = 0; i < 5; ++i) {
        auto* letter = new QLabel(positionText(kPositions[static_cast<std::size_t>(i)]), this);
        letter->setAlignment(Qt::AlignCenter);
        positions_[static_cast<std::size_t>(i)] =
            makeCountBox(QStringLiteral("positions_%1").arg(i), names[i] + tr(" dressed"), this);
        counters->addWidget(letter, 0, i);
        counters->addWidget(positions_[static_cast<std::size_t>(i)], 1, i);
    }

    auto* dressLabel = makeLabel(QStringLiteral("LabelDress"), tr("Dressed:"), this);
    dressedantal_ = makeCountBox(QStringLiteral("dressedantal"), tr("Players dressed"), this);

    auto* controls = new QHBoxLayout;
    controls->addWidget(positionLabel);
    controls->addWidget(position_);
    controls->addSpacing(16);
    controls->addLayout(counters);
    controls->addSpacing(16);
    controls->addWidget(dressLabel);
    controls->addWidget(dressedantal_);
    controls->addStretch();
    extra_ = new QVBoxLayout;
    controls->addLayout(extra_);

    auto* header = makeRosterHeader(headerLabelName, this);
    gamebox_ = makeList(QStringLiteral("gamebox"), tr("Dressed players"), 82, 20, this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(header);
    layout->addWidget(gamebox_, 1);

    // Selection changes reach markChanged, which reports the marked row.
    connect(gamebox_, &QListWidget::itemSelectionChanged, this, &LockerRoomFrame::markChanged);
    // activated fires only on a choice made in the box, not on setCurrentIndex.
    connect(position_, &QComboBox::activated, this, &LockerRoomFrame::positionChosen);
}

void LockerRoomFrame::render(const LockerRoomView& view) {
    const LockerRoomMark& mark = view.mark(window_);
    // Blocking both widgets keeps the list and selector updates below from emitting rowMarked or
    // positionChosen as if the manager had acted.
    const QSignalBlocker listBlocker(gamebox_);
    const QSignalBlocker positionBlocker(position_);
    setRows(gamebox_, fromLeagueTexts(view.rows), view.meanings, {mark.row});
    // A mark position of -1 leaves the selector blank.
    position_->setCurrentIndex(mark.position);
    showCount(dressedantal_, view.dressed);
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        showCount(positions_[i], view.positions[i]);
    }
}

void LockerRoomFrame::markChanged() {
    const auto selected = gamebox_->selectedItems();
    // Emits -1 when nothing is selected, otherwise the row of the first selected item.
    Q_EMIT rowMarked(selected.isEmpty() ? -1 : gamebox_->row(selected.front()));
}

}  // namespace mur::ui

namespace mur::ui {

void LockerRoomFrame::showPlaced(const std::vector<std::string>& places) {
    // The colours are read from the list's palette on each call, so a palette change is followed.
    const QColor normal = gamebox_->palette().color(QPalette::Text);
    const QColor injured = warningColour(gamebox_->palette());
    const QColor placed = gamebox_->palette().color(QPalette::Disabled, QPalette::Text);
    for (int row = 0; row < gamebox_->count(); ++row) {
        const auto r = static_cast<std::size_t>(row);
        // Rows past the end of places count as not placed.
        const QString where = r < places.size() ? QString::fromStdString(places[r]) : QString();
        QListWidgetItem* item = gamebox_->item(row);
        const QString ratings = item->data(kRatingsRole).toString();
        if (where.isEmpty()) {
            // Unplaced rows go back to the normal colour, or the warning colour if the item's
            // injured flag is set.
            item->setForeground(item->data(kInjuredRole).toBool() ? injured : normal);
            item->setData(Qt::AccessibleDescriptionRole, ratings);
        } else {
            item->setForeground(placed);
            item->setData(Qt::AccessibleDescriptionRole,
                          tr("Placed: %1").arg(where) + QStringLiteral("; ") + ratings);
        }
        // An empty place clears the tooltip.
        item->setToolTip(where);
    }
}

void LockerRoomFrame::enableDragAndDrop() {
    // Mouse and drag events arrive at the viewport, not the list widget, so the filter and the
    // drop flag go there.
    gamebox_->viewport()->installEventFilter(this);
    gamebox_->viewport()->setAcceptDrops(true);
}

bool LockerRoomFrame::eventFilter(QObject* watched, QEvent* event) {
    // Events for any other watched object go to the base handling.
    if (watched != gamebox_->viewport()) {
        return QGroupBox::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A press records where it was and the row under it. An empty area gives row -1, which
            // blocks a drag.
            dragStart_ = mouse->position().toPoint();
            dragRow_ = gamebox_->indexAt(dragStart_).row();
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A drag starts only with the left button held, a row under the press, and a move of
            // at least the platform's drag distance measured as a Manhattan length.
            if ((mouse->buttons() & Qt::LeftButton) && dragRow_ >= 0 &&
                (mouse->position().toPoint() - dragStart_).manhattanLength() >=
                    QApplication::startDragDistance()) {
                auto* drag = new QDrag(gamebox_);
                auto* mime = new QMimeData;
                // The row travels as decimal text, so row 3 becomes "3".
                mime->setData(kRowMime, QByteArray::number(dragRow_));
                drag->setMimeData(mime);
                // Clearing the row before exec means further moves cannot start another drag until
                // the next press.
                dragRow_ = -1;
                drag->exec(Qt::MoveAction);
                // Returning true keeps the list's own handling from also acting on this move.
                return true;
            }
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            // Only drags that carry a box are accepted. Anything else falls through to the base
            // handling.
            if (drag->mimeData()->hasFormat(kBoxMime)) {
                drag->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->mimeData()->hasFormat(kBoxMime)) {
                drop->acceptProposedAction();
                // The box's payload is read back as a number and passed on.
                Q_EMIT boxDropped(drop->mimeData()->data(kBoxMime).toInt());
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace mur::ui
