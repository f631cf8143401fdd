// The main window's handlers of the transfers between pro and farm.
#include "roster/Transfer.h"
#include "ui/DialogPrompt.h"
#include "ui/frmMain.h"

namespace mur::ui {

void frmMain::tofarm_click() {
    transferClick(session_, *prompt_, TransferKind::SendDown, session_.roster.view.markedRow);
    refresh();
}

void frmMain::topro_click() {
    transferClick(session_, *prompt_, TransferKind::BringUp, session_.roster.view.markedRow);
    refresh();
}

}  // namespace mur::ui
