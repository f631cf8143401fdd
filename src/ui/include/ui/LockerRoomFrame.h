#pragma once

#include <QGroupBox>
#include <QPoint>
#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListView;
class QVBoxLayout;

#include "lines/GameState.h"

namespace mur::ui {

class PlayerListModel;

// The "Locker room" frame that the main window and the Lines window both show: the dressed
// players, the dressed count, the five position counters and the game position selector.
class LockerRoomFrame : public QGroupBox {
    Q_OBJECT
public:
    // The two windows name the header and selector labels differently.
    LockerRoomFrame(LockerRoomWindow window, const QString& headerLabelName,
                    const QString& positionLabelName, QWidget* parent);

    // Shows the rows, counts and this window's marked row and game position; none of it counts
    // as the manager's choice.
    void render(const LockerRoomView& view);

    // Greys the rows whose text in `places` is not empty and gives them that text as tooltip;
    // the row texts stay.
    void showPlaced(const std::vector<std::string>& places);

    // Lets rows be dragged away (carrying kRowMime) and line boxes be dropped on the list
    // (carrying kBoxMime), for the Lines window.
    void enableDragAndDrop();

    QListView* gamebox() const { return gamebox_; }
    QComboBox* position() const { return position_; }
    // A row under the counters where a window adds its own buttons.
    QVBoxLayout* extraArea() const { return extra_; }

Q_SIGNALS:
    // The manager marked row `row` (-1 for none), with the mouse or the keyboard.
    void rowMarked(int row);
    void positionChosen(int code);
    // A line box was dropped on the list.
    void boxDropped(int box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void markChanged();

    LockerRoomWindow window_;
    QListView* gamebox_;
    PlayerListModel* rows_;
    bool drawingMarks_ = false;  // the marks are drawn from the core
    QComboBox* position_;
    QLineEdit* dressedantal_;
    std::array<QLineEdit*, kPositions.size()> positions_{};
    QVBoxLayout* extra_;
    QPoint dragStart_;
    int dragRow_ = -1;
};

// What a drag in the Lines window carries: a locker room row or a line box, as a decimal number.
inline constexpr const char* kRowMime = "application/x-mur-gm-locker-row";
inline constexpr const char* kBoxMime = "application/x-mur-gm-line-box";

}  // namespace mur::ui
