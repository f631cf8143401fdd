/*
 * Sets the application's name, desktop entry and icon, and hands it the prompt used for internal
 * errors. MainWindowStart opens a session on a league folder and builds the main window over it.
 */
#include "ui/ProgramStart.h"

#include <QIcon>

#include "ui/DialogPrompt.h"

namespace mur::ui {

ProgramApplication::ProgramApplication(int& argc, char** argv, UserPrompt& prompt)
    : GuardedApplication(argc, argv) {
    setApplicationName(QStringLiteral("MUR-GM"));
    // The desktop entry's name, so that the desktop shows the window under the program's icon.
    setDesktopFileName(QStringLiteral("org.murgm.MurGM"));
    setWindowIcon(QIcon(QStringLiteral(":/mur-gm.png")));
    setPrompt(&prompt);
}

MainWindowStart::MainWindowStart(const std::filesystem::path& folder, UserPrompt& prompt)
    : session(folder), window(session, prompt) {}

MainWindowStart::MainWindowStart(const std::filesystem::path& folder, DialogPrompt& prompt)
    : MainWindowStart(folder, static_cast<UserPrompt&>(prompt)) {
    // Once the window exists, the dialog prompt's boxes open over it.
    prompt.setOwner(&window);
}

bool MainWindowStart::open() {
    // A failed load leaves the window hidden and returns false.
    if (!window.load()) {
        return false;
    }
    window.show();
    return true;
}

}  // namespace mur::ui
