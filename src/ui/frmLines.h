#pragma once

#include <QDialog>

#include "league/Session.h"

namespace mur::ui {

class LockerRoomFrame;

// The Lines window: three lines for each of six game situations and the starting goalie.
class frmLines : public QDialog {
    Q_OBJECT
public:
    frmLines(Session& session, UserPrompt& prompt, QWidget* owner);

    void render();

private:
    Session& session_;
    UserPrompt& prompt_;
    LockerRoomFrame* locker_;
};

}  // namespace mur::ui
