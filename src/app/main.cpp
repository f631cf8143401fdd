/*
 * Starts the windowed program. The command line is answered first, and help, version and refusals
 * end the program with their code. Without a display it refuses. Otherwise it builds the
 * application around one prompt shared by every window, reports a settings file that is too large
 * and goes on starting. With the last-league option the folder comes from leagueToStartWith, and
 * quitting the welcome window ends with 0. The application's loop runs only once the main window
 * has opened.
 */
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/CommandLine.h"
#include "app/Platform.h"
#include "league/FileSystem.h"
#include "session/LeagueFolders.h"
#include "ui/DialogPrompt.h"
#include "ui/LeagueSettings.h"
#include "ui/ProgramStart.h"
#include "ui/frmWelcome.h"

namespace {

// The league a start from the desktop opens: the last one used, or the one the manager takes
// in the welcome window; nothing when he quits there.
std::optional<std::filesystem::path> leagueToStartWith(mur::ui::DialogPrompt& prompt) {
    if (auto last = mur::ui::lastLeague()) {
        return last;
    }
    mur::ui::frmWelcome welcome(mur::realFileSystem(), prompt, mur::ui::demoLeagueFolder());
    // The prompt belongs to the welcome window only while that window runs, and the owner is
    // cleared before the window is destroyed.
    prompt.setOwner(&welcome);
    welcome.exec();
    prompt.setOwner(nullptr);
    return welcome.league();
}

}  // namespace

int main(int argc, char** argv) {
    // This comes before handleArguments so that its answers reach the console that started the
    // program.
    mur::app::useStartingConsole();
    mur::app::StartOptions options;
    if (const int code = mur::app::handleArguments(mur::app::utf8Arguments(argc, argv), options);
        code >= 0) {
        return code;
    }
    if (!mur::app::hasDisplay()) {
        std::cerr << "mur-gm needs a graphical display, and none was found (DISPLAY is not "
                     "set).\nStart it from a desktop session, or over ssh with X forwarding.\n";
        return 1;
    }
    // Only the program's name is passed on, so the options handled above are not read a second
    // time.
    int qtArgc = 1;
    mur::ui::DialogPrompt prompt;
    mur::ui::ProgramApplication app(qtArgc, argv, prompt);
    if (const auto tooLarge = mur::ui::settingsFileTooLarge()) {
        prompt.message(mur::settingsTooLargeMessage(tooLarge->first, tooLarge->second));
    }
    // A start with a given folder skips the welcome window.
    if (options.lastLeague) {
        const auto league = leagueToStartWith(prompt);
        if (!league) {
            return 0;
        }
        options.folder = *league;
    }
    mur::ui::MainWindowStart start(options.folder, prompt);
    if (!start.open()) {
        return 1;
    }
    return app.exec();
}
