// The main window's handlers of the locker room.
#include <QListWidget>

#include "league/UserPrompt.h"
#include "lines/Dressing.h"
#include "roster/RosterDisplay.h"
#include "ui/LockerRoomFrame.h"
#include "ui/frmMain.h"

namespace mur::ui {

void frmMain::dress_click() {
    dressPlayer(session_, *prompt_, session_.roster.view.markedRow);
    refresh();
}

// Enter or a double-click on a roster row dresses its player.
void frmMain::rosterbox_activated(int row) {
    markRosterRow(session_, row);
    dress_click();
}

// Delete in the locker room scratches the player of the current row.
void frmMain::gamebox_deletePressed() {
    markLockerRoomRow(session_, LockerRoomWindow::Main, locker_->gamebox()->currentRow());
    scratch_click();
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
