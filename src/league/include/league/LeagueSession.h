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

// What the tool holds about the open league itself: where its files lie, the start-up flag, the
// team directory and the team chosen in the main window. Each layer above adds its own state to
// it (RosterSession, GameSession, and the whole Session on top).
struct LeagueSession {
    explicit LeagueSession(const std::filesystem::path& folder,
                           FileSystem& fileSystem = realFileSystem())
        : fs(fileSystem),
          leagueFolder(folder),
          leagueFilePaths(leagueFilePathsIn(fileSystem, folder)) {}

    LeagueSession(const LeagueSession&) = default;
    LeagueSession(LeagueSession&&) = default;
    // Another league opened in the same program takes the place of this one. The file system
    // stays: a session never changes the one it reads and writes through.
    LeagueSession& operator=(LeagueSession&& other) noexcept {
        leagueFolder = std::move(other.leagueFolder);
        leagueFilePaths = std::move(other.leagueFilePaths);
        leagueFlag = other.leagueFlag;
        directory = std::move(other.directory);
        chosenTeam = other.chosenTeam;
        lock = std::move(other.lock);
        status = std::move(other.status);
        return *this;
    }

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
