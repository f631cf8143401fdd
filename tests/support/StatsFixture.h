#pragma once

#include <string>
#include <vector>

#include "demo/StatsFileBuilder.h"
#include "session/Session.h"
#include "support/LeagueFixture.h"
#include "support/RecordingPrompt.h"

namespace mur::test {

// Seasons with a value in nearly every column, which several statistics tests list.
// A centre: 20 points, +/- 10, 12.5 %.
inline constexpr build::SkaterStats kCentreSeason = {.games = 30,
                                                     .goals = 12,
                                                     .assists = 8,
                                                     .powerPlay = 3,
                                                     .shortHanded = 1,
                                                     .gameWinners = 2,
                                                     .firstGoals = 4,
                                                     .plusMinusFirst = 10,
                                                     .shots = 96,
                                                     .penaltyMinutes = 14};
// A wing: 25 points, +/- -5, 13.5 %.
inline constexpr build::SkaterStats kWingSeason = {.games = 28,
                                                   .goals = 5,
                                                   .assists = 20,
                                                   .gameWinners = 1,
                                                   .gameTyers = 1,
                                                   .plusMinusFirst = 200,
                                                   .plusMinusSecond = 51,
                                                   .shots = 37,
                                                   .penaltyMinutes = 2};
// A goalie: 50 goals against without the 2 empty-net ones, 2.50, .917.
inline constexpr build::GoalieStats kGoalieSeason = {.games = 20,
                                                     .wins = 11,
                                                     .losses = 6,
                                                     .ties = 3,
                                                     .emptyNet = 2,
                                                     .shotsAgainst = 600,
                                                     .goalsAgainst = 52,
                                                     .minutes = 1200,
                                                     .shutouts = 2};

// Five skaters and three goalies of `leagueSlot` whose every column has ties. The standard
// order is Ann, Bob (equal points, fewer goals), Cal, Eve (equal points, fewer goals), Dan; for
// goalies Hal, Gil (equal wins, more games), Ivo.
build::StatsFileBuilder tiedTeam(std::uint8_t leagueSlot);

// The small league with its team directory loaded, ready for a statistics file. Rows 0, 1
// and 2 are Northfield, Lakeside and Riverton in league slots 0, 2 and 5.
struct StatsLeague {
    static constexpr int kLakeside = 1;
    static constexpr std::uint8_t kLakesideSlot = 2;

    explicit StatsLeague(FileSystem& fs = realFileSystem());
    void writeStats(const build::StatsFileBuilder& file) const;
    // The names of a team's StatsRecord, trailing blanks dropped.
    std::vector<std::string> playerNames(int team);
    // Writes `file` and chooses Lakeside in the statistics window.
    void showLakeside(const build::StatsFileBuilder& file);

    SmallLeague league;
    Session session;
    RecordingPrompt prompt;
};

}  // namespace mur::test
