#include <QIcon>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Platform.h"
#include "league/FileSystem.h"
#include "league/PathText.h"
#include "session/LeagueFolders.h"
#include "session/Session.h"
#include "ui/DialogPrompt.h"
#include "ui/GuardedApplication.h"
#include "ui/LeagueSettings.h"
#include "ui/frmMain.h"
#include "ui/frmWelcome.h"

namespace {

constexpr std::string_view kUsage =
    "usage: mur-gm [LEAGUE_FOLDER | --last-league]\n"
    "Opens the league files mur1.mur to mur4.mur of LEAGUE_FOLDER (default: the current\n"
    "folder) for the general manager of one team.\n"
    "  --last-league  open the league used last, or welcome you to another\n"
    "  --help         show this text\n"
    "  --version      show the version\n";

struct StartOptions {
    std::filesystem::path folder = ".";
    bool lastLeague = false;  // open the league used last instead of `folder`
};

// Handles the command line: fills `options`, or returns an exit code when the program should end
// at once.
int handleArguments(const std::vector<std::string>& arguments, StartOptions& options) {
    if (arguments.size() > 1) {
        std::cerr << kUsage;
        return 2;
    }
    if (arguments.empty()) {
        return -1;
    }
    const std::string_view argument = arguments.front();
    if (argument == "--help" || argument == "-h") {
        std::cout << kUsage;
        return 0;
    }
    if (argument == "--version") {
        std::cout << "MUR-GM " MUR_GM_VERSION "\n";
        return 0;
    }
    if (argument == "--last-league") {
        options.lastLeague = true;
        return -1;
    }
    if (argument.starts_with('-')) {
        std::cerr << "mur-gm: unknown option " << argument << "\n" << kUsage;
        return 2;
    }
    const std::filesystem::path folder = mur::pathFromUtf8(std::string(argument));
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::cerr << "mur-gm: cannot open the league folder " << argument << ": "
                  << (error ? error.message() : std::string("it is not a folder")) << "\n";
        return 2;
    }
    options.folder = folder;
    return -1;
}

// The league a start from the desktop opens: the last one used, or the one the manager takes
// in the welcome window; nothing when he quits there.
std::optional<std::filesystem::path> leagueToStartWith(mur::ui::DialogPrompt& prompt) {
    if (auto last = mur::ui::lastLeague()) {
        return last;
    }
    mur::ui::frmWelcome welcome(mur::realFileSystem(), prompt, mur::ui::demoLeagueFolder());
    prompt.setOwner(&welcome);
    welcome.exec();
    prompt.setOwner(nullptr);
    return welcome.league();
}

}  // namespace

int main(int argc, char** argv) {
    mur::app::useStartingConsole();
    StartOptions options;
    if (const int code = handleArguments(mur::app::utf8Arguments(argc, argv), options); code >= 0) {
        return code;
    }
    if (!mur::app::hasDisplay()) {
        std::cerr << "mur-gm needs a graphical display, and none was found (DISPLAY is not "
                     "set).\nStart it from a desktop session, or over ssh with X forwarding.\n";
        return 1;
    }
    int qtArgc = 1;
    mur::ui::GuardedApplication app(qtArgc, argv);
    app.setApplicationName(QStringLiteral("MUR-GM"));
    // The desktop entry's name, so that the desktop shows the window under the program's icon.
    app.setDesktopFileName(QStringLiteral("org.murgm.MurGM"));
    app.setWindowIcon(QIcon(QStringLiteral(":/mur-gm.png")));
    mur::ui::DialogPrompt prompt;
    app.setPrompt(&prompt);
    if (const auto tooLarge = mur::ui::settingsFileTooLarge()) {
        prompt.message(mur::settingsTooLargeMessage(tooLarge->first, tooLarge->second));
    }
    if (options.lastLeague) {
        const auto league = leagueToStartWith(prompt);
        if (!league) {
            return 0;
        }
        options.folder = *league;
    }
    mur::Session session(options.folder);
    mur::ui::frmMain window(session, prompt);
    prompt.setOwner(&window);
    if (!window.load()) {
        return 1;
    }
    window.show();
    return app.exec();
}
