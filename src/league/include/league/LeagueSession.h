#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>

#include "league/ActionStatus.h"
#include "league/FileSystem.h"
#include "league/LeagueFiles.h"
#include "league/LeagueLock.h"
#include "league/TeamDirectory.h"

namespace mur {

// The file system a session reads and writes through. It is the session's for its whole life:
// when another league's session takes this one's place, everything else travels and this stays.
struct SessionFileSystem {
    explicit SessionFileSystem(FileSystem& fileSystem) : fs(fileSystem) {}
    SessionFileSystem(const SessionFileSystem&) = default;
    SessionFileSystem& operator=(const SessionFileSystem&) noexcept { return *this; }

    FileSystem& fs;
};

// What the tool holds about the open league itself: where its files lie, the start-up flag, the
// team directory and the team chosen in the main window. Each layer above adds its own state to
// it (RosterSession, GameSession, and the whole Session on top). Another league opened in the
// same program is assigned to it, every member by the compiler's assignment.
struct LeagueSession : SessionFileSystem {
    explicit LeagueSession(const std::filesystem::path& folder,
                           FileSystem& fileSystem = realFileSystem())
        : SessionFileSystem(fileSystem),
          leagueFolder(folder),
          leagueFilePaths(leagueFilePathsIn(fileSystem, folder)) {}

    std::filesystem::path leagueFolder;  // the league files and the line files lie here
    LeagueFilePaths leagueFilePaths;
    std::uint8_t leagueFlag = 0;
    TeamDirectory directory;
    int chosenTeam = -1;  // the row chosen in the main window's team picker
    LeagueLock lock;      // taken at start-up by openLeague
    ActionStatus status;  // what the last action did
};

}  // namespace mur
