// The main window's handlers that load the game roster and lines.
#include "league/UserPrompt.h"
#include "lines/LineFileActions.h"
#include "ui/frmMain.h"

namespace mur::ui {

void frmMain::loadlines_click() {
    act(session_, [this] { loadTeamLineFile(session_, *prompt_); });
}

void frmMain::VKS2Load_click() {
    act(session_, [this] { takeOverSimulatorLines(session_, *prompt_); });
}

}  // namespace mur::ui
