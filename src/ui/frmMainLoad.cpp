// The main window's handlers that load the game roster and lines.
#include "league/UserPrompt.h"
#include "lines/LineFileActions.h"
#include "ui/frmMain.h"

namespace mur::ui {

void frmMain::loadlines_click() {
    loadTeamLineFile(session_, *prompt_);
    refresh();
}

void frmMain::VKS2Load_click() {
    takeOverSimulatorLines(session_, *prompt_);
    refresh();
}

}  // namespace mur::ui
