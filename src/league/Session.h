#pragma once

#include <cstdint>
#include <filesystem>

#include "league/FileSystem.h"
#include "league/LeagueFiles.h"
#include "league/LeagueLock.h"
#include "league/TeamDirectory.h"
#include "lines/GameState.h"
#include "roster/RosterState.h"
#include "stats/StatsState.h"

namespace mur {

// Everything the tool holds about the open league, from start-up to exit. The windows own one
// and render what it holds; tests make as many as they like.
struct Session {
    explicit Session(const std::filesystem::path& folder = ".",
                     FileSystem& fileSystem = realFileSystem())
        : fs(fileSystem), leagueFolder(folder), leagueFilePaths(leagueFilePathsIn(folder)) {}

    FileSystem& fs;
    std::filesystem::path leagueFolder;  // the league files and the line files lie here
    LeagueFilePaths leagueFilePaths;
    std::uint8_t leagueFlag = 0;
    TeamDirectory directory;
    int chosenTeam = -1;  // the row chosen in the main window's team picker
    LeagueLock lock;      // taken at start-up by openLeagueForWriting

    RosterState roster;
    GameState game;
    StatsState stats;
};

}  // namespace mur
