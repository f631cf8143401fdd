#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "league/FileSystem.h"
#include "league/LeagueFiles.h"

namespace mur::build {

// The four files of a league, indexed by LeagueFile, each exactly as it lies on the disk.
using LeagueFileSet = std::array<Bytes, 4>;

// The seed of the demo league that mur-gm-demo writes unless told another, and that MUR-GM's
// welcome window makes.
inline constexpr std::uint64_t kDefaultDemoSeed = 1;

// Builds a whole fictional league from `seed`; the same seed always gives the same bytes.
// mur1.mur and mur2.mur hold 14 teams with coaches, full pro rosters (22 to 25 players, of
// whom 20 healthy ones with 3 C, 3 L, 3 R, 6 D and 2 G can always be dressed; 24 at most on
// the first team) and farm rosters of 12 to 20 players with free slots in between; each farm
// roster shares at least one jersey number with its pro roster. mur3.mur holds a season line
// for every rostered player and an end record. mur4.mur holds, per team, 20 healthy dressed
// pro players, full lines for all six situations and a starting goalie.
LeagueFileSet buildDemoLeague(std::uint64_t seed);

// A statistics file of `records` player records followed by an end record, for benchmarks:
// `teamPlayers` of the records, spread evenly through the file, belong to league slot 0, the
// others to the teams of slots 1 to 47. Throws std::invalid_argument when `teamPlayers` is
// above `records`.
Bytes buildBigStatistics(std::size_t records, std::size_t teamPlayers, std::uint64_t seed);

}  // namespace mur::build
