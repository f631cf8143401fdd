#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "session/Session.h"

class QLineEdit;
class QRadioButton;

namespace mur::ui {

class LockerRoomFrame;

// The Lines window: three lines for each of six game situations and the starting goalie.
class frmLines : public QDialog {
    Q_OBJECT
public:
    // `refreshAll` redraws every window from the session after a handler changed it.
    frmLines(Session& session, UserPrompt& prompt, std::function<void()> refreshAll,
             QWidget* owner);

    void render();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSituations();
    QWidget* buildLines();
    QLineEdit* makeNameBox(const QString& name, const QString& accessibleName);
    int markedRow() const;

    void linechoice_click(int situation);
    void roster_click(int box);
    void goalie_click();
    void gamebox_click(int row);
    void position_click(int code);
    void LineWrite_click();

    Session& session_;
    UserPrompt& prompt_;
    std::function<void()> refreshAll_;
    LockerRoomFrame* locker_;
    std::array<QRadioButton*, 6> linechoice_{};
    std::array<QLineEdit*, 15> roster_{};
    QLineEdit* goalie_ = nullptr;
};

}  // namespace mur::ui
