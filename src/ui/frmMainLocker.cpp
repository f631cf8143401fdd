// The main window's handlers of the locker room.
#include "lines/Dressing.h"
#include "ui/DialogPrompt.h"
#include "ui/LockerRoomFrame.h"
#include "ui/frmMain.h"

namespace mur::ui {

void frmMain::dress_click() {
    dressPlayer(session_, *prompt_, markedRosterRow());
    refresh();
}

void frmMain::scratch_click() {
    scratchPlayer(session_, locker_->markedRow());
    refresh();
}

void frmMain::position_click(int code) {
    chooseGamePosition(*locker_, session_, *prompt_, code);
    refresh();
}

void frmMain::gamebox_click() {
    showSelectedPosition(*locker_, session_);
}

}  // namespace mur::ui
