// The main window's handlers of the locker room, the transfers and the line loads.
#include "ui/frmMain.h"

namespace mur::ui {

void frmMain::dress_click() {}
void frmMain::scratch_click() {}
void frmMain::position_click(int) {}
void frmMain::gamebox_click() {}
void frmMain::tofarm_click() {}
void frmMain::topro_click() {}
void frmMain::loadlines_click() {}
void frmMain::VKS2Load_click() {}

}  // namespace mur::ui
