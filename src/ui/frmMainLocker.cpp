// The main window's handlers of the locker room.
#include "league/UserPrompt.h"
#include "lines/Dressing.h"
#include "ui/frmMain.h"

namespace mur::ui {

// The core gets all marked roster rows, so an extended selection dresses several players at once.
void frmMain::dress_click() {
    act(session_, [this] { dressPlayers(session_, *prompt_, session_.roster.view.markedRows); });
}

void frmMain::scratch_click() {
    act(session_, [this] {
        // The main window's mark in the locker room chooses the player.
        scratchPlayer(session_, session_.game.lockerRoom.mark(LockerRoomWindow::Main).row);
    });
}

void frmMain::position_click(int code) {
    // Only the game part is redrawn, as it is for row marks below.
    act(session_, Change::Game,
        [&] { chooseGamePosition(session_, *prompt_, LockerRoomWindow::Main, code); });
}

void frmMain::gamebox_click(int row) {
    act(session_, Change::Game, [&] { markLockerRoomRow(session_, LockerRoomWindow::Main, row); });
}

}  // namespace mur::ui
