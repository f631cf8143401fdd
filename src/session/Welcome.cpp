#include "session/Welcome.h"

#include "league/LeagueFiles.h"
#include "league/LeagueFormat.h"
#include "league/PathText.h"
#include "league/UserPrompt.h"
#include "session/LeagueFolders.h"

namespace mur {
namespace {

// What lies where a demo league is made or opened.
struct DemoFolder {
    enum class State {
        Missing,  // nothing: the league is made there
        Empty,    // an empty folder: made there too
        Whole,    // all four league files: opened as it is, with the manager's work in it
        Other,    // anything else, which `what` describes: left as it is
    };
    State state = State::Missing;
    std::string what;
};

// The demo league is looked for in the folder and, when something else lies there, in the
// folders beside it with "-2" to "-9" after its name.
constexpr int kDemoFolderCount = 9;

std::string joinedWith(const std::vector<std::string>& parts, std::string_view between) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : std::string(between)) + part;
    }
    return text;
}

std::string joined(const std::vector<std::string>& names) {
    return joinedWith(names, ", ");
}

std::string joinedSentences(const std::vector<std::string>& sentences) {
    return joinedWith(sentences, " ");
}

// Whether `path` is a league file that can hold a league: a regular file, and for the pro and
// the farm file long enough for every team record.
bool isWholeLeagueFile(FileSystem& fs, const std::filesystem::path& path, std::size_t file) {
    const auto found = fs.status(path);
    return found && found->kind == FileStatus::Kind::Regular &&
           (file > static_cast<std::size_t>(FarmLeague) || found->size >= league::kFileSize);
}

Result<DemoFolder> lookAtDemoFolder(FileSystem& fs, const std::filesystem::path& folder) {
    using State = DemoFolder::State;
    const auto link = fs.isLink(folder);
    if (!link) {
        return link.failure();
    }
    if (*link) {
        return DemoFolder{State::Other, utf8Text(folder) +
                                            " is a link, and MUR-GM neither writes the demo "
                                            "league through a link nor opens what lies behind "
                                            "one as the demo."};
    }
    const auto found = fs.status(folder);
    if (!found) {
        return found.failure();
    }
    if (found->kind == FileStatus::Kind::Missing) {
        return DemoFolder{};
    }
    if (found->kind != FileStatus::Kind::Folder) {
        return DemoFolder{State::Other, utf8Text(folder) + " is not a folder."};
    }
    const auto names = fs.namesInFolder(folder);
    if (!names) {
        return names.failure();
    }
    if (names->empty()) {
        return DemoFolder{State::Empty, {}};
    }
    std::vector<std::string> leagueFiles;
    std::size_t whole = 0;
    const LeagueFilePaths paths = leagueFilePathsIn(fs, folder);
    for (std::size_t f = 0; f < paths.size(); ++f) {
        if (!isMissing(fs.status(paths[f]))) {
            leagueFiles.push_back(utf8Text(paths[f].filename()));
        }
        whole += isWholeLeagueFile(fs, paths[f], f) ? 1U : 0U;
    }
    if (whole == paths.size()) {
        return DemoFolder{State::Whole, {}};
    }
    if (leagueFiles.empty()) {
        return DemoFolder{State::Other, utf8Text(folder) + " holds other files but no league."};
    }
    return DemoFolder{State::Other,
                      utf8Text(folder) + " holds " + joined(leagueFiles) + " but no whole league."};
}

// Why the demo league cannot go to `folder`, a place of MUR-GM's own among the user's data:
// the folder is relative, so it would lie wherever MUR-GM was started; the home folder is not
// known, so the user's data would lie at the top of the disk.
Result<void> demoFolderUsable(const std::filesystem::path& folder,
                              const std::filesystem::path& home) {
    if (!folder.is_absolute()) {
        return fail(
            "The folder is relative, so it would lie in whatever folder MUR-GM was "
            "started from (XDG_DATA_HOME is set to a relative path). Set XDG_DATA_HOME "
            "to a whole path, or leave it unset.");
    }
    if (home.empty() || !home.has_relative_path()) {
        return fail(
            "Your home folder is not known (HOME is empty or not set), so the demo league "
            "would go to the top of the disk. Start MUR-GM with HOME set to your home "
            "folder.");
    }
    return {};
}

// Removes the files written into the unfinished `temporary` folder, then the folder; the
// failure says what stays.
Result<void> removeUnfinished(FileSystem& fs, const std::filesystem::path& temporary) {
    for (const std::string_view name : kLeagueFileNames) {
        const std::filesystem::path file = temporary / name;
        if (isMissing(fs.status(file))) {
            continue;
        }
        if (const Result<void> removed = fs.remove(file); !removed) {
            return removed;
        }
    }
    return fs.removeFolder(temporary);
}

// Writes the four files, each flushed, into the new folder `temporary`, and flushes its entries.
Result<void> writeLeagueInto(FileSystem& fs, const std::filesystem::path& temporary,
                             const std::array<Bytes, 4>& league) {
    for (std::size_t f = 0; f < league.size(); ++f) {
        if (Result<void> written = writeNewFile(fs, temporary / kLeagueFileNames[f], league[f]);
            !written) {
            return written;
        }
    }
    return fs.flushFolder(temporary / kLeagueFileNames[ProLeague]);
}

// Makes the league whole in a new hidden folder beside `folder` and only then gives it the
// folder's name, so that a crash, a full or read-only disk leaves either no demo league or a
// whole one. Kind Exists when another program gave its own league the name first.
Result<void> makeDemoLeague(FileSystem& fs, const std::filesystem::path& folder,
                            DemoFolder::State state, const std::array<Bytes, 4>& league) {
    if (Result<void> above = makeFolders(fs, folder.parent_path()); !above) {
        return above;
    }
    std::filesystem::path temporary = temporaryNameBeside(folder);
    Result<void> made = fs.makeFolder(temporary);
    if (!made) {
        return made;
    }
    made = writeLeagueInto(fs, temporary, league);
    if (made && state == DemoFolder::State::Empty) {
        // Only an empty folder goes; a rename never replaces one.
        made = fs.removeFolder(folder);
    }
    if (made) {
        made = fs.renameFolder(temporary, folder);
    }
    if (made) {
        // Should the new name not reach the disk, a power cut takes the league away whole, and
        // the next try makes it again.
        (void)fs.flushFolder(folder);
        return {};
    }
    if (const Result<void> removed = removeUnfinished(fs, temporary); !removed) {
        return fail(made.kind(), made.error() + "; the unfinished copy " + utf8Text(temporary) +
                                     " could not be removed (" + removed.error() +
                                     "), remove it yourself");
    }
    return made;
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
                                                      const std::filesystem::path& home,
                                                      const DemoLeagueMaker& makeLeague) {
    const auto notMade = [](const std::filesystem::path& where) {
        return "MUR-GM could not make the demo league in " + utf8Text(where) + ".";
    };
    if (const Result<void> usable = demoFolderUsable(folder, home); !usable) {
        prompt.detailedMessage(notMade(folder), usable.error());
        return std::nullopt;
    }
    // What lies in the folders passed over, which the manager is told before a fresh league is
    // made in another.
    std::vector<std::string> passed;
    for (int n = 1; n <= kDemoFolderCount; ++n) {
        std::filesystem::path candidate = folder;
        if (n > 1) {
            candidate += "-" + std::to_string(n);
        }
        auto found = lookAtDemoFolder(fs, candidate);
        if (found && (found->state == DemoFolder::State::Missing ||
                      found->state == DemoFolder::State::Empty)) {
            if (!passed.empty() &&
                !prompt.ask(joinedSentences(passed) +
                                " MUR-GM leaves it as it is. Make a fresh "
                                "demo league in " +
                                shownFolder(candidate, home) + "?",
                            Answers::yesOrNo("Yes, make a fresh demo league there",
                                             "No, make no demo league"))) {
                return std::nullopt;
            }
            const Result<void> made = makeDemoLeague(fs, candidate, found->state, makeLeague());
            if (made) {
                return candidate;
            }
            if (made.kind() != FailureKind::Exists) {
                prompt.detailedMessage(notMade(candidate), made.error());
                return std::nullopt;
            }
            // Another MUR-GM gave its own whole league the name first: that one is opened.
            found = lookAtDemoFolder(fs, candidate);
        }
        if (!found) {
            prompt.detailedMessage(notMade(candidate), found.error());
            return std::nullopt;
        }
        if (found->state == DemoFolder::State::Whole) {
            return candidate;
        }
        passed.push_back(found->what);
    }
    prompt.detailedMessage(notMade(folder), joinedSentences(passed));
    return std::nullopt;
}

}  // namespace mur
