// The main window's handlers that load the game roster and lines.
#include "lines/LineFileActions.h"
#include "ui/DialogPrompt.h"
#include "ui/frmMain.h"

namespace mur::ui {

void frmMain::loadlines_click() {
    loadlinesClick(session_, *prompt_);
    refresh();
}

void frmMain::VKS2Load_click() {
    vks2LoadClick(session_, *prompt_);
    refresh();
}

}  // namespace mur::ui
