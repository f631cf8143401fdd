/*
 * Sets up the small league for statistics tests. The constructor writes the league files and loads
 * the team directory through the session. writeStats puts a statistics file beside them, and
 * showLakeside writes one and shows Lakeside's statistics. tiedTeam builds one team record of
 * eight players whose columns tie in pairs, and playerNames reads back the names the session holds
 * for a team.
 */
#include "support/StatsFixture.h"

#include <stdexcept>

#include "league/TeamDirectory.h"
#include "league/TextFields.h"
#include "stats/StatsReport.h"

namespace mur::test {

// league is declared before session, so its temporary folder already exists when the session is
// made from that folder's path.
StatsLeague::StatsLeague(FileSystem& fs) : session(league.folder.path(), fs) {
    league.writeFiles();
    // A failed load throws, so no test goes on with a league that has no directory.
    if (!loadTeamDirectory(session, prompt)) {
        throw std::runtime_error("the small league has no team directory");
    }
}

void StatsLeague::writeStats(const build::StatsFileBuilder& file) const {
    // The statistics file is always named mur3.mur, unlike the pro and farm files, whose names are
    // fields of SmallLeague.
    league.folder.write("mur3.mur", file.bytes());
}

void StatsLeague::showLakeside(const build::StatsFileBuilder& file) {
    writeStats(file);
    // kLakeside is Lakeside's directory row 1, not its league slot 2.
    showTeamStatistics(session, session.stats, prompt, kLakeside);
}

// Players go into the file out of the standard order given in the header (Dan first, Ann fourth),
// so file order and that order differ.
build::StatsFileBuilder tiedTeam(std::uint8_t leagueSlot) {
    build::StatsFileBuilder file;
    // Ann and Bob both have 10 points (5+5, 2+8) and Cal and Eve both have 7 (6+1, 2+5); among the
    // goalies, Hal and Gil both have 10 wins, in 18 and 20 games.
    file.skater("Dan", leagueSlot, 4, 3, {.games = 12, .shots = 5, .penaltyMinutes = 25})
        .skater("Eve", leagueSlot, 5, 1,
                {.games = 8,
                 .goals = 2,
                 .assists = 5,
                 .gameWinners = 1,
                 .plusMinusFirst = 254,
                 .shots = 40})
        .goalie("Gil", leagueSlot, 30, 4,
                {.games = 20,
                 .wins = 10,
                 .losses = 8,
                 .ties = 2,
                 .emptyNet = 1,
                 .shotsAgainst = 500,
                 .goalsAgainst = 41,
                 .minutes = 1200,
                 .shutouts = 2})
        .skater("Ann", leagueSlot, 1, 0,
                {.games = 10,
                 .goals = 5,
                 .assists = 5,
                 .powerPlay = 1,
                 .gameWinners = 2,
                 .firstGoals = 1,
                 .plusMinusFirst = 3,
                 .shots = 50,
                 .penaltyMinutes = 4})
        .goalie("Hal", leagueSlot, 31, 4,
                {.games = 18,
                 .wins = 10,
                 .losses = 6,
                 .ties = 2,
                 .shotsAgainst = 450,
                 .goalsAgainst = 30,
                 .minutes = 1080,
                 .shutouts = 3})
        .skater("Bob", leagueSlot, 2, 2,
                {.games = 12,
                 .goals = 2,
                 .assists = 8,
                 .powerPlay = 1,
                 .shortHanded = 1,
                 .gameTyers = 1,
                 .plusMinusFirst = 254,
                 .shots = 20,
                 .penaltyMinutes = 10})
        .skater("Cal", leagueSlot, 3, 0,
                {.games = 8,
                 .goals = 6,
                 .assists = 1,
                 .powerPlay = 3,
                 .gameWinners = 2,
                 .firstGoals = 2,
                 .plusMinusFirst = 2,
                 .plusMinusSecond = 1,
                 .shots = 30,
                 .penaltyMinutes = 4})
        .goalie("Ivo", leagueSlot, 32, 4,
                {.games = 5,
                 .wins = 2,
                 .losses = 3,
                 .emptyNet = 2,
                 .shotsAgainst = 100,
                 .goalsAgainst = 12,
                 .minutes = 300})
        .endRecord();
    return file;
}

std::vector<std::string> StatsLeague::playerNames(int team) {
    std::vector<std::string> names;
    // records is indexed by directory row, with no range check here.
    for (const StatsSlot& slot : session.stats.records[team].players) {
        // For "Ann  " find_last_not_of gives 2, so 3 bytes "Ann" stay; for an all-blank name it
        // gives npos, and npos + 1 wraps to 0, so the name is empty.
        names.push_back(
            slot.playerName.bytes().substr(0, slot.playerName.bytes().find_last_not_of(' ') + 1));
    }
    return names;
}

}  // namespace mur::test
