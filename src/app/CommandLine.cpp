/*
 * Turns the program's arguments into start options or an exit code: at most one argument is taken,
 * an option or a league folder, and -1 means start-up goes on with what was filled in.
 */
#include "app/CommandLine.h"

#include <iostream>
#include <string_view>
#include <system_error>

#include "league/PathText.h"

namespace mur::app {

namespace {

constexpr std::string_view kUsage =
    "usage: mur-gm [LEAGUE_FOLDER | --last-league]\n"
    "Opens the league files mur1.mur to mur4.mur of LEAGUE_FOLDER (default: the current\n"
    "folder) for the general manager of one team.\n"
    "  --last-league  open the league used last, or welcome you to another\n"
    "  --help         show this text\n"
    "  --version      show the version\n";

}  // namespace

// Returns 0 after help or version and 2 after any printed error; with no arguments the options
// stay as they were.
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
    // Checked after the known options, so any other text beginning with '-' is refused instead of
    // being taken as a folder name.
    if (argument.starts_with('-')) {
        std::cerr << "mur-gm: unknown option " << argument << "\n" << kUsage;
        return 2;
    }
    const std::filesystem::path folder = mur::pathFromUtf8(std::string(argument));
    std::error_code error;
    // Prints the system's reason when the check itself failed, otherwise says the path is not a
    // folder.
    if (!std::filesystem::is_directory(folder, error)) {
        std::cerr << "mur-gm: cannot open the league folder " << argument << ": "
                  << (error ? error.message() : std::string("it is not a folder")) << "\n";
        return 2;
    }
    options.folder = folder;
    return -1;
}

}  // namespace mur::app
