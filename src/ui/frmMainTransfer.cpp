// The main window's handlers of the transfers between pro and farm.
#include "ui/frmMain.h"

namespace mur::ui {

void frmMain::tofarm_click() {}
void frmMain::topro_click() {}

}  // namespace mur::ui
