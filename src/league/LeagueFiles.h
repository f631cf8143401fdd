#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace mur {

// The four league files lie in the league folder under fixed names.
enum LeagueFile : int { ProLeague = 0, FarmLeague = 1, Statistics = 2, SimulatorLines = 3 };

using LeagueFilePaths = std::array<std::filesystem::path, 4>;

// Beside the league files, MUR-GM keeps the journal of a move while it edits them (see
// MoveJournal.h) and a line file per team, "<team name>.lns".
inline constexpr std::string_view kMoveJournalName = "mur-gm.journal";
inline constexpr std::string_view kLineFileEnding = ".lns";

inline LeagueFilePaths leagueFilePathsIn(const std::filesystem::path& folder) {
    return {folder / "mur1.mur", folder / "mur2.mur", folder / "mur3.mur", folder / "mur4.mur"};
}

// `folder` as the recent leagues keep it and the messages name it: absolute, without "." or
// ".." and a trailing "/".
std::filesystem::path leagueFolderPath(const std::filesystem::path& folder);

}  // namespace mur
