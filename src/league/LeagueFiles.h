#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace mur {

// The four league files lie in the league folder under fixed names.
enum LeagueFile : int { ProLeague = 0, FarmLeague = 1, Statistics = 2, SimulatorLines = 3 };

using LeagueFilePaths = std::array<std::filesystem::path, 4>;

inline LeagueFilePaths leagueFilePathsIn(const std::filesystem::path& folder) {
    return {folder / "mur1.mur", folder / "mur2.mur", folder / "mur3.mur", folder / "mur4.mur"};
}

// The folder as the manager should read it in a message: absolute, without "." or "..", and
// without a closing separator.
std::string shownFolder(const std::filesystem::path& folder);
// The file `name` of `folder`, shown the same way.
std::string shownFile(const std::filesystem::path& folder, const std::string& name);

}  // namespace mur
