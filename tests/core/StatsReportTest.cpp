#include <gtest/gtest.h>

#include <random>

#include "league/TextFields.h"
#include "stats/StatsReport.h"
#include "support/StatsFixture.h"

namespace mur {
namespace {

using build::GoalieStats;
using build::SkaterStats;
using build::StatsFileBuilder;
using test::StatsLeague;

constexpr int kLakeside = StatsLeague::kLakeside;
constexpr std::uint8_t kSlot = StatsLeague::kLakesideSlot;

const std::string kSkaterTitle = std::string(31, ' ') + "Lakeside player stats";
const std::string kGoalieTitle = std::string(31, ' ') + "Lakeside goalie stats";

// The names of the player rows of a report, in report order.
std::vector<std::string> listedNames(const std::vector<std::string>& report) {
    std::vector<std::string> names;
    for (const std::string& row : report) {
        if (row.size() > 27 && row[0] == ' ' && row[1] != ' ') {
            const std::string name = row.substr(6, 21);
            names.push_back(name.substr(0, name.find_last_not_of(" ") + 1));
        }
    }
    return names;
}

TEST(StatsReport, listsASmallTeamColumnByColumnUnderItsHeadings) {
    StatsLeague f;
    StatsFileBuilder file;
    file.skater("Alan Centre", kSlot, 9, 0,
                {.games = 30,
                 .goals = 12,
                 .assists = 8,
                 .powerPlay = 3,
                 .shortHanded = 1,
                 .gameWinners = 2,
                 .gameTyers = 0,
                 .firstGoals = 4,
                 .plusMinusFirst = 10,
                 .shots = 96,
                 .penaltyMinutes = 14})
        .goalie("Gus Goal", kSlot, 1, 4,
                {.games = 20,
                 .wins = 11,
                 .losses = 6,
                 .ties = 3,
                 .emptyNet = 2,
                 .shotsAgainst = 600,
                 .goalsAgainst = 52,
                 .minutes = 1200,
                 .shutouts = 2})
        .skater("Not Ours", 0, 4, 0, {.goals = 90})
        .skater("Lee Wing", kSlot, 10, 17,
                {.games = 28,
                 .goals = 5,
                 .assists = 20,
                 .gameWinners = 1,
                 .gameTyers = 1,
                 .plusMinusFirst = 200,
                 .plusMinusSecond = 51,
                 .shots = 37,
                 .penaltyMinutes = 2})
        .endRecord();
    f.writeStats(file);

    showTeamStatistics(f.session, f.session.stats, f.prompt, kLakeside);

    const std::vector<std::string> expected = {
        kSkaterTitle,
        std::string(kSkaterHeading),
        " L 10 Lee Wing               28   5  20   25  -5   2   0   0   1   1   0   37  13.5",
        " C  9 Alan Centre            30  12   8   20  10  14   3   1   2   0   4   96  12.5",
        " ",
        kGoalieTitle,
        std::string(kGoalieHeading),
        " G  1 Gus Goal               20 1200   2.50  11   6   3   2   2  50  600  .917",
    };
    EXPECT_EQ(f.session.stats.report, expected);
    EXPECT_EQ(f.session.stats.chosenTeam, kLakeside);
    EXPECT_TRUE(f.prompt.messages.empty());
}

TEST(StatsReport, ordersByPointsThenGoalsThenFewerGames) {
    StatsLeague f;
    StatsFileBuilder file;
    file.skater("A 30 games", kSlot, 1, 0, {.games = 30, .goals = 12, .assists = 8})
        .skater("B 28 games", kSlot, 2, 0, {.games = 28, .goals = 12, .assists = 8})
        .skater("C 11 goals", kSlot, 3, 0, {.games = 30, .goals = 11, .assists = 9})
        .skater("D 31 games", kSlot, 4, 0, {.games = 31, .goals = 12, .assists = 8})
        .skater("E 25 points", kSlot, 5, 0, {.games = 1, .goals = 0, .assists = 25})
        .skater("F like B", kSlot, 6, 0, {.games = 28, .goals = 12, .assists = 8})
        .goalie("G1 30 games", kSlot, 30, 4, {.games = 30, .wins = 15})
        .goalie("G2 28 games", kSlot, 31, 4, {.games = 28, .wins = 15})
        .goalie("G3 20 wins", kSlot, 32, 4, {.games = 40, .wins = 20})
        .skater("H no points", kSlot, 7, 0, {.games = 50});
    f.writeStats(file);

    showTeamStatistics(f.session, f.session.stats, f.prompt, kLakeside);

    // Of two players equal in all three, the later one in the file is listed first.
    EXPECT_EQ(listedNames(f.session.stats.report),
              (std::vector<std::string>{"E 25 points", "F like B", "B 28 games", "A 30 games",
                                        "D 31 games", "C 11 goals", "H no points", "G3 20 wins",
                                        "G2 28 games", "G1 30 games"}));
}

TEST(StatsReport, showsTheGoalieSectionOnlyWhenThereIsAGoalie) {
    StatsLeague f;
    StatsFileBuilder goaliesOnly;
    goaliesOnly.goalie("Gus Goal", kSlot, 1, 4, {.games = 2, .wins = 1, .minutes = 0})
        .goalie("Sam Stop", kSlot, 31, 20, {.games = 1, .shotsAgainst = 20, .minutes = 60});
    f.writeStats(goaliesOnly);
    showTeamStatistics(f.session, f.session.stats, f.prompt, kLakeside);
    const std::vector<std::string> withGoalies = {
        kSkaterTitle,
        std::string(kSkaterHeading),
        " ",
        kGoalieTitle,
        std::string(kGoalieHeading),
        " G  1 Gus Goal                2    0   0.00   1   0   0   0   0   0    0  .000",
        " G 31 Sam Stop                1   60   0.00   0   0   0   0   0   0   20 1.000",
    };
    EXPECT_EQ(f.session.stats.report, withGoalies);

    StatsFileBuilder otherTeamsOnly;
    otherTeamsOnly.goalie("Not Ours", 0, 1, 4, {});
    f.writeStats(otherTeamsOnly);
    showTeamStatistics(f.session, f.session.stats, f.prompt, 2);
    EXPECT_EQ(f.session.stats.report,
              (std::vector<std::string>{std::string(31, ' ') + "Riverton player stats",
                                        std::string(kSkaterHeading)}));
}

TEST(StatsReport, aMissingFileStillListsWhatTheRecordHolds) {
    StatsLeague f;
    showTeamStatistics(f.session, f.session.stats, f.prompt, kLakeside);
    EXPECT_EQ(f.session.stats.report,
              (std::vector<std::string>{kSkaterTitle, std::string(kSkaterHeading)}));
    EXPECT_EQ(f.prompt.messages, std::vector<std::string>{"Please put league files in same dir"});

    StatsFileBuilder file;
    file.skater("Alan Centre", kSlot, 9, 0, {.goals = 1}).skater("Lee Wing", kSlot, 10, 1, {});
    f.writeStats(file);
    showTeamStatistics(f.session, f.session.stats, f.prompt, kLakeside);
    const std::vector<std::string> listed = f.session.stats.report;
    showTeamStatistics(f.session, f.session.stats, f.prompt, kLakeside);
    EXPECT_EQ(f.session.stats.report, listed);  // the same file gives the same report
    std::filesystem::remove(f.league.folder / "mur3.mur");
    showTeamStatistics(f.session, f.session.stats, f.prompt, kLakeside);
    EXPECT_EQ(f.session.stats.report, listed);
    EXPECT_EQ(listedNames(listed), (std::vector<std::string>{"Alan Centre", "Lee Wing"}));
}

TEST(StatsReport, aClickWithoutATeamChangesNothing) {
    StatsLeague f;
    StatsFileBuilder file;
    file.skater("Alan Centre", kSlot, 9, 0, {});
    f.writeStats(file);
    showTeamStatistics(f.session, f.session.stats, f.prompt, kLakeside);
    const std::vector<std::string> listed = f.session.stats.report;
    for (const int row : {-1, 3}) {
        showTeamStatistics(f.session, f.session.stats, f.prompt, row);
        EXPECT_EQ(f.session.stats.chosenTeam, kLakeside);
        EXPECT_EQ(f.session.stats.report, listed);
    }
}

// The order written out step by step as an insertion sort over slots 1..n, slot 0 holding a
// PTS of -900 that is below every player's and stops the walk down.
std::vector<std::string> insertionSortedNames(std::vector<StatsSlot> players) {
    std::vector<StatsSlot> slots(1);
    slots.insert(slots.end(), players.begin(), players.end());
    slots[0].values[stat::PTS] = "-900";
    auto value = [&slots](std::size_t slot, std::size_t v) {
        return numberValue(slots[slot].values[v]);
    };
    for (std::size_t i = 2; i < slots.size(); ++i) {
        const long long key = value(i, stat::PTS);
        for (std::size_t j = i;; --j) {
            const long long t = value(j - 1, stat::PTS);
            if (t < key) {
                break;
            }
            if (t == key) {
                const long long goals = value(j, stat::G);
                const long long goalsBelow = value(j - 1, stat::G);
                if (goals > goalsBelow ||
                    (goals == goalsBelow && value(j, stat::GP) <= value(j - 1, stat::GP))) {
                    break;
                }
            }
            std::swap(slots[j], slots[j - 1]);
        }
    }
    std::vector<std::string> names;
    for (std::size_t i = 1; i < slots.size(); ++i) {
        names.push_back(slots[i].playerName);
    }
    return names;
}

TEST(SortStatistics, givesTheOrderOfTheInsertionSort) {
    StatsLeague f;
    std::mt19937 random(7);
    auto upTo = [&random](int most) { return std::uniform_int_distribution<int>(0, most)(random); };
    std::vector<StatsSlot> players(300);
    for (std::size_t i = 0; i < players.size(); ++i) {
        StatsSlot& slot = players[i];
        slot.playerName = "Player " + std::to_string(i);
        slot.positionLetter = upTo(4) == 0 ? 'G' : 'C';
        slot.values[stat::PTS] = rightAligned(slot.isGoalie() ? -1 : upTo(6), 4);
        slot.values[stat::G] = rightAligned(upTo(3), 4);
        slot.values[stat::GP] = rightAligned(upTo(3), 4);
    }
    f.session.stats.records[kLakeside].players = players;

    sortStatistics(f.session, f.session.stats, kLakeside);

    std::vector<std::string> sorted;
    for (const StatsSlot& slot : f.session.stats.records[kLakeside].players) {
        sorted.push_back(slot.playerName);
    }
    EXPECT_EQ(sorted, insertionSortedNames(players));
}

}  // namespace
}  // namespace mur
