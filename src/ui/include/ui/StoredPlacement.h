#pragma once

class QWidget;

namespace mur::ui {

// Keeps where the main window lies in the settings, for the next start.
void storeMainWindowPlacement(const QWidget* window);

// Puts the main window back where the settings say it lay; false, and nothing changes, when
// they hold no whole placement or no screen holds it.
bool restoreMainWindowPlacement(QWidget* window);

}  // namespace mur::ui
