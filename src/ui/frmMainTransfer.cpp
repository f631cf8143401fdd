// The main window's handlers of the transfers between pro and farm.
#include "league/UserPrompt.h"
#include "lines/GameMoves.h"
#include "ui/frmMain.h"

namespace mur::ui {

void frmMain::tofarm_click() {
    sendDown(session_, *prompt_, session_.roster.view.markedRow);
    refresh();
}

void frmMain::topro_click() {
    bringUp(session_, *prompt_, session_.roster.view.markedRow);
    refresh();
}

}  // namespace mur::ui
