#include "session/Welcome.h"

#include "league/LeagueFiles.h"
#include "league/PathText.h"
#include "league/UserPrompt.h"
#include "session/LeagueFolders.h"

namespace mur {
namespace {

// The league files that lie in `folder` already, by name; empty when none does or when even
// that cannot be told, which the first write then says.
std::vector<std::string> leagueFilesIn(FileSystem& fs, const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const std::filesystem::path& path : leagueFilePathsIn(fs, folder)) {
        if (!isMissing(fs.status(path))) {
            found.push_back(utf8Text(path.filename()));
        }
    }
    return found;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// Writes the four files as new ones; on a failure removes those it wrote, so that the folder
// is as it was and the next try starts afresh.
Result<void> writeLeague(FileSystem& fs, const std::filesystem::path& folder,
                         const std::array<Bytes, 4>& league) {
    const LeagueFilePaths paths = leagueFilePathsIn(fs, folder);
    for (std::size_t f = 0; f < paths.size(); ++f) {
        if (Result<void> written = writeNewFile(fs, paths[f], league[f]); !written) {
            for (std::size_t w = 0; w < f; ++w) {
                (void)fs.remove(paths[w]);
            }
            return written;
        }
    }
    return {};
}

}  // namespace

WelcomeTexts welcomeTexts(const std::filesystem::path& demoFolder,
                          const std::filesystem::path& home) {
    return {
        .title = "Welcome to MUR-GM",
        .heading = "Which league do you manage?",
        .explanation =
            "MUR-GM works on a league folder: the folder in which the hockey simulator keeps its "
            "league in four files, mur1.mur (the pro league), mur2.mur (the farm league), "
            "mur3.mur (the statistics) and mur4.mur (the simulator's lines). MUR-GM writes the "
            "moves between pro and farm into the league files and your team's line file "
            "(<team>.lns) into the same folder.",
        .open = {"&Open league folder…", "Open league folder",
                 "Choose the folder that holds mur1.mur to mur4.mur."},
        .demo = {"Try the &demo league", "Try the demo league",
                 "Opens a league of invented teams and players in " +
                     shownFolder(demoFolder, home) + ", made the first time."},
        .quit = {"&Quit", "Quit", "Ends MUR-GM."},
    };
}

std::optional<std::filesystem::path> lastLeagueStillThere(
    const std::vector<std::filesystem::path>& recent, FileSystem& fs) {
    if (!recent.empty() && holdsLeague(fs, recent.front())) {
        return recent.front();
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> chosenLeague(
    FileSystem& fs, UserPrompt& prompt, const std::optional<std::filesystem::path>& chosen) {
    if (!chosen || !leagueFolderOpens(fs, prompt, *chosen)) {
        return std::nullopt;
    }
    return chosen;
}

std::optional<std::filesystem::path> demoLeagueToOpen(FileSystem& fs, UserPrompt& prompt,
                                                      const std::filesystem::path& folder,
                                                      const DemoLeagueMaker& makeLeague) {
    if (holdsLeague(fs, folder)) {
        return folder;
    }
    const std::string notMade =
        "MUR-GM could not make the demo league in " + utf8Text(folder) + ".";
    if (const auto found = leagueFilesIn(fs, folder); !found.empty()) {
        prompt.detailedMessage(notMade, "The folder holds " + joined(found) +
                                            " without a whole league; MUR-GM leaves them as "
                                            "they are. Move them away to make the demo league "
                                            "afresh.");
        return std::nullopt;
    }
    Result<void> made = makeFolders(fs, folder);
    if (made) {
        made = writeLeague(fs, folder, makeLeague());
    }
    if (!made) {
        prompt.detailedMessage(notMade, made.error());
        return std::nullopt;
    }
    return folder;
}

}  // namespace mur
