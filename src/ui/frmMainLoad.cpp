// The main window's handlers that load the game roster and lines.
#include "ui/frmMain.h"

namespace mur::ui {

void frmMain::loadlines_click() {}
void frmMain::VKS2Load_click() {}

}  // namespace mur::ui
