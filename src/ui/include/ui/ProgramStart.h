#pragma once

#include <filesystem>

#include "session/Session.h"
#include "ui/GuardedApplication.h"
#include "ui/frmMain.h"

namespace mur::ui {

class DialogPrompt;

// The application as MUR-GM makes it: named, with the desktop entry that the desktop shows its
// windows under and the program's icon, and telling an internal error through `prompt`.
class ProgramApplication : public GuardedApplication {
public:
    ProgramApplication(int& argc, char** argv, UserPrompt& prompt);
};

// The main window over a session of the league in `folder`, made, loaded and shown as a start
// of the program does it. The program, the benchmarks and the screenshot tool start through it,
// so that they measure and picture the start the manager gets.
class MainWindowStart {
public:
    // The windows ask their questions through `prompt`.
    MainWindowStart(const std::filesystem::path& folder, UserPrompt& prompt);
    // The dialogs of `prompt` are owned by the main window, which they block while open.
    MainWindowStart(const std::filesystem::path& folder, DialogPrompt& prompt);

    // Loads the league into the window and shows it; false, with nothing shown, when the pro
    // league file is unusable and the tool must end.
    bool open();

    Session session;
    frmMain window;
};

}  // namespace mur::ui
