#pragma once

#include <cstdint>
#include <filesystem>

#include "league/ActionStatus.h"
#include "league/FileSystem.h"
#include "league/LeagueFiles.h"
#include "league/LeagueLock.h"
#include "league/TeamDirectory.h"

namespace mur {

// What the tool holds about the open league itself: where its files lie, the start-up flag, the
// team directory and the team chosen in the main window. Each layer above adds its own state to
// it (RosterSession, GameSession, and the whole Session on top).
struct LeagueSession {
    explicit LeagueSession(const std::filesystem::path& folder,
                           FileSystem& fileSystem = realFileSystem())
        : fs(fileSystem), leagueFolder(folder), leagueFilePaths(leagueFilePathsIn(folder)) {}

    FileSystem& fs;
    std::filesystem::path leagueFolder;  // the league files and the line files lie here
    LeagueFilePaths leagueFilePaths;
    std::uint8_t leagueFlag = 0;
    TeamDirectory directory;
    int chosenTeam = -1;  // the row chosen in the main window's team picker
    LeagueLock lock;      // taken at start-up by openLeague
    ActionStatus status;  // what the last action did
};

}  // namespace mur
