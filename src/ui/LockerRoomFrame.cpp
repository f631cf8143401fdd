#include "ui/LockerRoomFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "lines/LockerRoom.h"
#include "ui/Controls.h"
#include "ui/CountBoxes.h"
#include "ui/LeagueText.h"
#include "ui/ListRows.h"
#include "ui/PlayerListModel.h"

namespace mur::ui {

LockerRoomFrame::LockerRoomFrame(LockerRoomWindow window, const QString& headerLabelName,
                                 const QString& positionLabelName, QWidget* parent)
    : QGroupBox(tr("Locker room"), parent), window_(window) {
    setObjectName(QStringLiteral("locker"));

    auto* positionLabel = makeLabel(positionLabelName, tr("Player position:"), this);
    position_ = new QComboBox(this);
    position_->setObjectName(QStringLiteral("position"));
    position_->setAccessibleName(tr("Game position of the marked player"));
    for (const Position position : kPositions) {
        position_->addItem(positionText(position));
    }
    position_->setCurrentIndex(-1);
    positionLabel->setBuddy(position_);

    // Each counter box carries its own letter above it, so the letters stay aligned whatever
    // the font.
    auto* counters = new QGridLayout;
    for (const Position position : kPositions) {
        const auto column = static_cast<int>(index(position));
        auto* letter = new QLabel(positionText(position), this);
        letter->setAlignment(Qt::AlignCenter);
        positions_[index(position)] =
            makeCountBox(QStringLiteral("positions_%1").arg(column),
                         QString::fromStdString(positionCounterName(position)), this);
        counters->addWidget(letter, 0, column);
        counters->addWidget(positions_[index(position)], 1, column);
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
    gamebox_ = makeListView(QStringLiteral("gamebox"), tr("Dressed players"), 82, 20, this);
    rows_ = new PlayerListModel(warningColour(gamebox_->palette()),
                                gamebox_->palette().color(QPalette::Disabled, QPalette::Text),
                                gamebox_);
    gamebox_->setModel(rows_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(header);
    layout->addWidget(gamebox_, 1);

    connect(gamebox_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LockerRoomFrame::markChanged);
    connect(position_, &QComboBox::activated, this, &LockerRoomFrame::positionChosen);
}

void LockerRoomFrame::render(const LockerRoomView& view) {
    const LockerRoomMark& mark = view.mark(window_);
    // The list's own view follows the marks; the window is not told them back.
    const QScopedValueRollback<bool> drawing(drawingMarks_, true);
    const QSignalBlocker positionBlocker(position_);
    rows_->showRows(view.rows, view.meanings);
    showMarks(gamebox_, {mark.row});
    position_->setCurrentIndex(mark.position);
    showCount(dressedantal_, view.dressed);
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        showCount(positions_[i], view.positions[i]);
    }
}

void LockerRoomFrame::markChanged() {
    if (drawingMarks_) {
        return;
    }
    const QModelIndexList selected = gamebox_->selectionModel()->selectedRows();
    Q_EMIT rowMarked(selected.isEmpty() ? -1 : selected.front().row());
}

}  // namespace mur::ui

namespace mur::ui {

void LockerRoomFrame::showPlaced(const std::vector<std::string>& places) {
    rows_->showPlaces(places);
}

void LockerRoomFrame::enableDragAndDrop() {
    gamebox_->viewport()->installEventFilter(this);
    gamebox_->viewport()->setAcceptDrops(true);
}

bool LockerRoomFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != gamebox_->viewport()) {
        return QGroupBox::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            dragStart_ = mouse->position().toPoint();
            dragRow_ = gamebox_->indexAt(dragStart_).row();
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if ((mouse->buttons() & Qt::LeftButton) && dragRow_ >= 0 &&
                (mouse->position().toPoint() - dragStart_).manhattanLength() >=
                    QApplication::startDragDistance()) {
                auto* drag = new QDrag(gamebox_);
                auto* mime = new QMimeData;
                mime->setData(kRowMime, QByteArray::number(dragRow_));
                drag->setMimeData(mime);
                dragRow_ = -1;
                drag->exec(Qt::MoveAction);
                return true;
            }
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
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
