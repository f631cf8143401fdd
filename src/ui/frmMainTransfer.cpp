// The main window's handlers of the transfers between pro and farm.
#include "league/UserPrompt.h"
#include "lines/GameMoves.h"
#include "ui/frmMain.h"

namespace mur::ui {

void frmMain::tofarm_click() {
    act(session_, [this] { sendDown(session_, *prompt_, session_.roster.view.markedRow); });
}

void frmMain::topro_click() {
    act(session_, [this] { bringUp(session_, *prompt_, session_.roster.view.markedRow); });
}

}  // namespace mur::ui
