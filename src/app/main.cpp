#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "session/Session.h"
#include "ui/DialogPrompt.h"
#include "ui/frmMain.h"

namespace {

constexpr std::string_view kUsage =
    "usage: mur-gm [LEAGUE_FOLDER]\n"
    "Opens the league files mur1.mur to mur4.mur of LEAGUE_FOLDER (default: the current\n"
    "folder) for the general manager of one club.\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

// Handles the command line: sets `folder` to the league folder, or returns an exit code when the
// program should end at once.
int handleArguments(int argc, char** argv, std::filesystem::path& folder) {
    if (argc > 2) {
        std::cerr << kUsage;
        return 2;
    }
    if (argc < 2) {
        return -1;
    }
    const std::string_view argument = argv[1];
    if (argument == "--help" || argument == "-h") {
        std::cout << kUsage;
        return 0;
    }
    if (argument == "--version") {
        std::cout << "MUR-GM " MUR_GM_VERSION "\n";
        return 0;
    }
    if (argument.starts_with('-')) {
        std::cerr << "mur-gm: unknown option " << argument << "\n" << kUsage;
        return 2;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(argument, error)) {
        std::cerr << "mur-gm: cannot open the league folder " << argument << ": "
                  << (error ? error.message() : std::string("it is not a folder")) << "\n";
        return 2;
    }
    folder = argument;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = ".";
    if (const int code = handleArguments(argc, argv, folder); code >= 0) {
        return code;
    }
    if (!hasDisplay()) {
        std::cerr << "mur-gm needs a graphical display, and none was found (DISPLAY is not "
                     "set).\nStart it from a desktop session, or over ssh with X forwarding.\n";
        return 1;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    app.setApplicationName(QStringLiteral("MUR-GM"));
    mur::Session session(folder);
    mur::ui::DialogPrompt prompt;
    mur::ui::frmMain window(session, prompt);
    prompt.setOwner(&window);
    if (!window.load()) {
        return 1;
    }
    window.show();
    return app.exec();
}
