// The main window's handlers of the locker room.
#include "league/UserPrompt.h"
#include "lines/Dressing.h"
#include "ui/frmMain.h"

namespace mur::ui {

void frmMain::dress_click() {
    dressPlayers(session_, *prompt_, session_.roster.view.markedRows);
    refresh();
}

void frmMain::scratch_click() {
    scratchPlayer(session_, session_.game.lockerRoom.mark(LockerRoomWindow::Main).row);
    refresh();
}

void frmMain::position_click(int code) {
    chooseGamePosition(session_, *prompt_, LockerRoomWindow::Main, code);
    refresh();
}

void frmMain::gamebox_click(int row) {
    markLockerRoomRow(session_, LockerRoomWindow::Main, row);
    refresh();
}

}  // namespace mur::ui
