#pragma once

#include <QGroupBox>
#include <array>

class QComboBox;
class QLineEdit;
class QListWidget;
class QVBoxLayout;

namespace mur {
struct LockerRoomView;
struct Session;
class UserPrompt;
}  // namespace mur

namespace mur::ui {

// The "Locker room" frame that the main window and the Lines window both show: the dressed
// players, the dressed count, the five position counters and the game position selector.
class LockerRoomFrame : public QGroupBox {
    Q_OBJECT
public:
    // The two windows name the header and selector labels differently.
    LockerRoomFrame(const QString& headerLabelName, const QString& positionLabelName,
                    QWidget* parent);

    void render(const LockerRoomView& view);
    // Shows a game position without it counting as a choice.
    void showPosition(int code);
    int markedRow() const;

    QListWidget* gamebox() const { return gamebox_; }
    QComboBox* position() const { return position_; }
    // A row under the counters where a window adds its own buttons.
    QVBoxLayout* extraArea() const { return extra_; }

Q_SIGNALS:
    void gameboxClicked();
    void positionChosen(int code);

private:
    QListWidget* gamebox_;
    QComboBox* position_;
    QLineEdit* dressedantal_;
    std::array<QLineEdit*, 5> positions_{};
    QVBoxLayout* extra_;
};

// The locker room selection of either window: the selector shows the selected entry's game
// position, which is not a choice.
void showSelectedPosition(LockerRoomFrame& frame, const Session& session);

// A choice in either window's position selector; a refused one puts the selector back.
void chooseGamePosition(LockerRoomFrame& frame, Session& session, UserPrompt& prompt, int code);

}  // namespace mur::ui
