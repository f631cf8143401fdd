// The main window's handlers of the locker room.
#include "ui/frmMain.h"

namespace mur::ui {

void frmMain::dress_click() {}
void frmMain::scratch_click() {}
void frmMain::position_click(int) {}
void frmMain::gamebox_click() {}

}  // namespace mur::ui
