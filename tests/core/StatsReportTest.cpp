/*
 * Checks how showTeamStatistics turns a team's record into report rows and how those rows can be
 * re-sorted. A report has a fixed shape that the tests index into. It starts with a skater title,
 * heading and one row per skater. Only if the team has a goalie do a blank row, a goalie title, a
 * heading and the goalie rows follow. The tests check exact row bytes, screen-reader meanings from
 * reportRowMeaning, the standard order against a reference insertion sort, and sorting through
 * chooseStatisticsSort and clickStatisticsHeading. The chosen sort is kept in
 * session.stats.sortChoice and still applies after a new showTeamStatistics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "league/TextFields.h"
#include "stats/StatsColumns.h"
#include "stats/StatsMeaning.h"
#include "stats/StatsReport.h"
#include "support/LeagueTextLiteral.h"
#include "support/StatsFixture.h"

namespace mur {
namespace {

using build::GoalieStats;
using build::SkaterStats;
using build::StatsFileBuilder;
using test::StatsLeague;

constexpr int kLakeside = StatsLeague::kLakeside;
constexpr std::uint8_t kSlot = StatsLeague::kLakesideSlot;

// A title is 31 blanks and then the team's name, so its second character is a blank, which
// listedNames uses to skip it.
const std::string kSkaterTitle = std::string(31, ' ') + "Lakeside player stats";
const std::string kGoalieTitle = std::string(31, ' ') + "Lakeside goalie stats";

// The report's rows as their bytes.
std::vector<std::string> reportBytes(const std::vector<LeagueText>& report) {
    std::vector<std::string> rows;
    for (const LeagueText& row : report) {
        rows.push_back(row.bytes());
    }
    return rows;
}

// The names of the player rows of a report, in report order.
std::vector<std::string> listedNames(const std::vector<LeagueText>& report) {
    std::vector<std::string> names;
    for (const std::string& row : reportBytes(report)) {
        // A player row is longer than 27 characters and starts with a blank and then a non-blank
        // position letter. Titles fail the second-character test and the blank row fails the
        // length test. The 21-character name field at column 6 is returned without its trailing
        // blanks.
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
    // Lee Wing's 25 points put him above Alan Centre's 20 although he comes later in the file; the
    // team-0 record with 90 goals does not appear.
    file.skater("Alan Centre", kSlot, 9, 0, test::kCentreSeason)
        .goalie("Gus Goal", kSlot, 1, 4, test::kGoalieSeason)
        .skater("Not Ours", 0, 4, 0, {.goals = 90})
        .skater("Lee Wing", kSlot, 10, 17, test::kWingSeason)
        .endRecord();
    f.writeStats(file);

    showTeamStatistics(f.session, f.session.stats, f.prompt, kLakeside);

    // Lee's 13.5 is 5 goals on 37 shots. The goalie's 2.50 is 50 goals against times 60 over 1200
    // minutes, and .917 is 550 saves on 600 shots, 916.7 rounded.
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
    EXPECT_EQ(reportBytes(f.session.stats.report), expected);
    EXPECT_EQ(f.session.stats.chosenTeam, kLakeside);
    EXPECT_TRUE(f.prompt.messages.empty());
}

TEST(StatsReport, readsEveryRowInWordsForAScreenReader) {
    StatsLeague f;
    StatsFileBuilder file;
    file.skater("Alan Centre", kSlot, 9, 0, test::kCentreSeason)
        .goalie("Gus Goal", kSlot, 1, 4, test::kGoalieSeason)
        .endRecord();
    f.writeStats(file);
    showTeamStatistics(f.session, f.session.stats, f.prompt, kLakeside);
    // The seven rows are the title, the heading, Alan, the blank row, the goalie title, the goalie
    // heading and Gus.
    ASSERT_EQ(f.session.stats.report.size(), 7u);

    const std::vector<RowMeaning> expected = {
        {"Lakeside player stats", ""},
        {std::string(kSkaterHeading), sectionColumnsExplained(StatsSection::Skaters)},
        {"9 Alan Centre, centre, games played 30, goals 12, assists 8, points 20",
         "plus/minus 10, penalty minutes 14, PP 3, SH 1, GW 2, GT 0, FG 4, shots 96, shooting "
         "percentage 12.5"},
        {"", ""},
        {"Lakeside goalie stats", ""},
        {std::string(kGoalieHeading), sectionColumnsExplained(StatsSection::Goalies)},
        {"1 Gus Goal, goalie, games played 20, wins 11, losses 6, ties 3",
         "minutes played 1200, goals-against average 2.50, empty-net goals against 2, shutouts 2, "
         "goals against 50, shots against 600, save percentage 0.917"},
    };
    // Titles and the blank row have an empty second part, headings carry their section's column
    // explanation, and a player's second part names the remaining columns in words, the save
    // percentage with its leading zero.
    for (std::size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(reportRowMeaning(f.session.stats, row), expected[row]) << row;
    }
    // A row past the end gives an empty meaning rather than failing.
    EXPECT_EQ(reportRowMeaning(f.session.stats, 7), RowMeaning{});
}

TEST(StatsReport, ordersByPointsThenGoalsThenFewerGames) {
    StatsLeague f;
    StatsFileBuilder file;
    // B, F, A, D and C all have 20 points. C has fewer goals, and among the 12-goal players fewer
    // games come first. The goalies follow the skaters, by wins and then fewer games, so G3 with
    // 20 wins leads.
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
    // Gus has no minutes, so his ratios show 0.00 and .000; Sam has 20 shots against and no goals,
    // so 1.000.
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
    EXPECT_EQ(reportBytes(f.session.stats.report), withGoalies);

    // With only another team's goalie in the file, team 2, Riverton, shows just its skater title
    // and heading: no blank row and no goalie section.
    StatsFileBuilder otherTeamsOnly;
    otherTeamsOnly.goalie("Not Ours", 0, 1, 4, {});
    f.writeStats(otherTeamsOnly);
    showTeamStatistics(f.session, f.session.stats, f.prompt, 2);
    EXPECT_EQ(reportBytes(f.session.stats.report),
              (std::vector<std::string>{std::string(31, ' ') + "Riverton player stats",
                                        std::string(kSkaterHeading)}));
}

TEST(StatsReport, aMissingFileStillListsWhatTheRecordHolds) {
    StatsLeague f;
    // With no file, the report still shows the empty skater section and the prompt asks for the
    // league files.
    showTeamStatistics(f.session, f.session.stats, f.prompt, kLakeside);
    EXPECT_EQ(reportBytes(f.session.stats.report),
              (std::vector<std::string>{kSkaterTitle, std::string(kSkaterHeading)}));
    EXPECT_EQ(f.prompt.messages, std::vector<std::string>{"Please put league files in same dir"});

    StatsFileBuilder file;
    file.skater("Alan Centre", kSlot, 9, 0, {.goals = 1}).skater("Lee Wing", kSlot, 10, 1, {});
    f.writeStats(file);
    showTeamStatistics(f.session, f.session.stats, f.prompt, kLakeside);
    // The same file shown twice gives the same rows; once the file is removed, showing again keeps
    // that report because the record keeps its players.
    const std::vector<LeagueText> listed = f.session.stats.report;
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
    const std::vector<LeagueText> listed = f.session.stats.report;
    // Neither -1 nor 3 picks a team, so the chosen team and the report stay as they were.
    for (const int row : {-1, 3}) {
        showTeamStatistics(f.session, f.session.stats, f.prompt, row);
        EXPECT_EQ(f.session.stats.chosenTeam, kLakeside);
        EXPECT_EQ(f.session.stats.report, listed);
    }
}

// The order written out step by step as an insertion sort over slots 1..n, slot 0 holding a
// PTS of -900 that is below every player's and stops the walk down.
std::vector<std::string> insertionSortedNames(std::vector<StatsSlot> players) {
    // Slot 0 is a sentinel with PTS -900, below any player's, so the inner walk stops at slot 1
    // without a bounds check; the real players fill slots 1 to n.
    std::vector<StatsSlot> slots(1);
    slots.insert(slots.end(), players.begin(), players.end());
    slots[0].values[stat::PTS] = -900;
    auto value = [&slots](std::size_t slot, std::size_t v) { return slots[slot].values[v]; };
    // Insertion starts at 2 since slot 1 alone is sorted. A player moves down past each lower slot
    // with equal or more points. On equal points it stops if it has more goals, or equal goals and
    // no more games. The slots end ascending, and of two players equal in all three the later one
    // in the file ends higher.
    for (std::size_t i = 2; i < slots.size(); ++i) {
        const int key = value(i, stat::PTS);
        for (std::size_t j = i;; --j) {
            const int t = value(j - 1, stat::PTS);
            if (t < key) {
                break;
            }
            if (t == key) {
                const int goals = value(j, stat::G);
                const int goalsBelow = value(j - 1, stat::G);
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
        names.push_back(slots[i].playerName.bytes());
    }
    return names;
}

TEST(SortStatistics, givesTheOrderOfTheInsertionSort) {
    StatsLeague f;
    // Seed 7 gives the same data on every run. Points of 0 to 6 and goals and games of 0 to 3 make
    // ties common, so every tie rule is exercised. About one slot in five is a goalie, with points
    // -1.
    std::mt19937 random(7);
    auto upTo = [&random](int most) { return std::uniform_int_distribution<int>(0, most)(random); };
    std::vector<StatsSlot> players(300);
    for (std::size_t i = 0; i < players.size(); ++i) {
        StatsSlot& slot = players[i];
        slot.playerName = LeagueText("Player " + std::to_string(i));
        slot.positionLetter = upTo(4) == 0 ? 'G' : 'C';
        slot.values[stat::PTS] = slot.isGoalie() ? -1 : upTo(6);
        slot.values[stat::G] = upTo(3);
        slot.values[stat::GP] = upTo(3);
    }
    // The players go straight into the record, with no file read, and sortStatistics reorders them
    // in place.
    f.session.stats.records[kLakeside].players = players;

    sortStatistics(f.session, f.session.stats, kLakeside);

    std::vector<std::string> sorted;
    for (const StatsSlot& slot : f.session.stats.records[kLakeside].players) {
        sorted.push_back(slot.playerName.bytes());
    }
    // The record must end in exactly the slot order that the reference walk produces.
    EXPECT_EQ(sorted, insertionSortedNames(players));
}

std::size_t choiceNamed(std::string_view label) {
    // Returns the position of the choice with this label; an unknown label fails the test and
    // returns the list's size.
    const auto& choices = statsSortChoices();
    const auto found = std::find_if(choices.begin(), choices.end(),
                                    [label](const auto& choice) { return choice.label == label; });
    EXPECT_NE(found, choices.end()) << label;
    return static_cast<std::size_t>(found - choices.begin());
}

using Names = std::vector<std::string>;
// These are the standard order of test::tiedTeam's skaters and goalies; every sorted case keeps
// tied players in this order.
const Names kStandardSkaters = {"Ann", "Bob", "Cal", "Eve", "Dan"};
const Names kStandardGoalies = {"Hal", "Gil", "Ivo"};

Names concatenated(Names first, const Names& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(SortStatistics, ordersASectionByAnyColumnHighestFirstTiesInTheStandardOrder) {
    struct Case {
        std::string choice;
        Names order;  // of the section the choice sorts
    };
    // Each choice sorts only its own section, highest first. Equal values keep the standard order,
    // as in +/- where Ann and Cal both have 3 and Bob and Eve both have -2.
    const std::vector<Case> skaterCases = {
        {"Skaters by GP", {"Bob", "Dan", "Ann", "Cal", "Eve"}},
        {"Skaters by G", {"Cal", "Ann", "Bob", "Eve", "Dan"}},
        {"Skaters by A", {"Bob", "Ann", "Eve", "Cal", "Dan"}},
        {"Skaters by PTS", kStandardSkaters},
        {"Skaters by +/-", {"Ann", "Cal", "Dan", "Bob", "Eve"}},  // 3, 3, 0, -2, -2
        {"Skaters by PIM", {"Dan", "Bob", "Ann", "Cal", "Eve"}},
        {"Skaters by PP", {"Cal", "Ann", "Bob", "Eve", "Dan"}},
        {"Skaters by SH", {"Bob", "Ann", "Cal", "Eve", "Dan"}},
        {"Skaters by GW", {"Ann", "Cal", "Eve", "Bob", "Dan"}},
        {"Skaters by GT", {"Bob", "Ann", "Cal", "Eve", "Dan"}},
        {"Skaters by FG", {"Cal", "Ann", "Bob", "Eve", "Dan"}},
        {"Skaters by S", {"Ann", "Eve", "Cal", "Bob", "Dan"}},
        {"Skaters by Pctg", {"Cal", "Ann", "Bob", "Eve", "Dan"}},  // 20.0, 10.0, 10.0, 5.0, 0.0
    };
    // G.A.A is sorted highest first like every other column, so 2.00 comes before 1.67.
    const std::vector<Case> goalieCases = {
        {"Goalies by GP", {"Gil", "Hal", "Ivo"}},
        {"Goalies by MIN", {"Gil", "Hal", "Ivo"}},
        {"Goalies by G.A.A", {"Gil", "Ivo", "Hal"}},  // 2.00, 2.00, 1.67
        {"Goalies by W", kStandardGoalies},
        {"Goalies by L", {"Gil", "Hal", "Ivo"}},
        {"Goalies by T", {"Hal", "Gil", "Ivo"}},
        {"Goalies by EN", {"Ivo", "Gil", "Hal"}},
        {"Goalies by SO", {"Hal", "Gil", "Ivo"}},
        {"Goalies by GA", {"Gil", "Hal", "Ivo"}},
        {"Goalies by SA", {"Gil", "Hal", "Ivo"}},
        {"Goalies by Pctg", {"Hal", "Gil", "Ivo"}},  // .933, .920, .900
    };
    StatsLeague f;
    f.showLakeside(test::tiedTeam(kSlot));
    const std::vector<LeagueText> standard = f.session.stats.report;
    ASSERT_EQ(listedNames(standard), concatenated(kStandardSkaters, kStandardGoalies));
    auto sortedRows = [](std::vector<LeagueText> rows) {
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    for (const bool skaters : {true, false}) {
        for (const Case& c : skaters ? skaterCases : goalieCases) {
            SCOPED_TRACE(c.choice);
            // Going back to the standard order first makes each case start from the same report.
            chooseStatisticsSort(f.session, f.session.stats, choiceNamed("Standard order"));
            chooseStatisticsSort(f.session, f.session.stats, choiceNamed(c.choice));
            const Names expected = skaters ? concatenated(c.order, kStandardGoalies)
                                           : concatenated(kStandardSkaters, c.order);
            EXPECT_EQ(listedNames(f.session.stats.report), expected);
            EXPECT_EQ(f.session.stats.sortChoice, choiceNamed(c.choice));
            // Only the order changes, and the headings stay where they are.
            EXPECT_EQ(sortedRows(f.session.stats.report), sortedRows(standard));
            EXPECT_EQ(f.session.stats.report[1], standard[1]);
            EXPECT_EQ(f.session.stats.report[9], standard[9]);
        }
    }
}

TEST(SortStatistics, eachSectionKeepsItsOrderUntilTheStandardOrderIsChosen) {
    StatsLeague f;
    f.showLakeside(test::tiedTeam(kSlot));
    const std::vector<LeagueText> standard = f.session.stats.report;
    // The goalie order chosen first survives the skater choice made after it.
    chooseStatisticsSort(f.session, f.session.stats, choiceNamed("Goalies by EN"));
    chooseStatisticsSort(f.session, f.session.stats, choiceNamed("Skaters by PIM"));
    const Names bothSorted = {"Dan", "Bob", "Ann", "Cal", "Eve", "Ivo", "Gil", "Hal"};
    EXPECT_EQ(listedNames(f.session.stats.report), bothSorted);

    // A new choice of team reads the file again and keeps the order.
    showTeamStatistics(f.session, f.session.stats, f.prompt, kLakeside);
    EXPECT_EQ(listedNames(f.session.stats.report), bothSorted);

    // An index one past the last choice is ignored.
    chooseStatisticsSort(f.session, f.session.stats, statsSortChoices().size());  // no such choice
    EXPECT_EQ(listedNames(f.session.stats.report), bothSorted);

    // Standard order restores the first report byte for byte and sets the choice back to 0.
    chooseStatisticsSort(f.session, f.session.stats, choiceNamed("Standard order"));
    EXPECT_EQ(f.session.stats.report, standard);
    EXPECT_EQ(f.session.stats.sortChoice, 0u);
}

TEST(SortStatistics, aClickOnAHeadingSortsByTheColumnUnderIt) {
    struct Case {
        std::size_t row;         // 1 the skaters' heading, 9 the goalies'
        std::string_view label;  // the click lands `offset` characters from where it begins
        int offset;
        std::string choice;  // empty: the click does nothing
    };
    // Each case finds a label in a heading and clicks offset characters from its start. Skaters by
    // SH is chosen first, so a click that does nothing leaves that choice in place. The blanks
    // before a label belong to its column. The name field, the position and number columns, a
    // point past the heading's end, and any row that is not a heading choose nothing.
    const std::vector<Case> cases = {
        {1, "PIM", 0, "Skaters by PIM"},
        {1, "PIM", 2, "Skaters by PIM"},
        {1, "PIM", -1, "Skaters by PIM"},  // the blanks before a label are its column's
        {1, "+/-", 1, "Skaters by +/-"},
        {1, " G ", 1, "Skaters by G"},
        {1, "GP", -2, "Skaters by GP"},  // just right of the name field
        {1, "GP", -3, ""},               // the name field
        {1, "Player", 0, ""},
        {1, "Ps", 0, ""},
        {1, "#", 0, ""},
        {1, " S ", 1, "Skaters by S"},
        {1, "Pctg", 3, "Skaters by Pctg"},
        {1, "Pctg", 4, ""},  // beyond the heading
        {9, "G.A.A", 0, "Goalies by G.A.A"},
        {9, "G.A.A", -2, "Goalies by G.A.A"},
        {9, "SA", 1, "Goalies by SA"},
        {9, "MIN", -1, "Goalies by MIN"},
        {9, "Pctg", 0, "Goalies by Pctg"},
        {0, "Lakeside", 0, ""},  // a title
        {2, "Bob", 0, ""},       // a player
        {7, " ", 0, ""},         // the blank line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + std::to_string(c.offset) + " in row " +
                     std::to_string(c.row));
        StatsLeague f;
        f.showLakeside(test::tiedTeam(kSlot));
        chooseStatisticsSort(f.session, f.session.stats, choiceNamed("Skaters by SH"));
        const std::string& row = f.session.stats.report.at(c.row).bytes();
        const std::size_t at = row.find(c.label);
        ASSERT_NE(at, std::string::npos);
        clickStatisticsHeading(f.session, f.session.stats, c.row,
                               at + static_cast<std::size_t>(c.offset));
        EXPECT_EQ(f.session.stats.sortChoice,
                  choiceNamed(c.choice.empty() ? "Skaters by SH" : c.choice));
    }
    // A click on a row index past the report's end changes nothing, leaving choice 0.
    StatsLeague f;
    f.showLakeside(test::tiedTeam(kSlot));
    clickStatisticsHeading(f.session, f.session.stats, f.session.stats.report.size(),
                           10);  // no such row
    EXPECT_EQ(f.session.stats.sortChoice, 0u);
}

TEST(SortStatistics, offersEveryNumberColumnOfEachSection) {
    Names labels;
    for (const StatsSortChoice& choice : statsSortChoices()) {
        labels.push_back(choice.label);
    }
    // The standard order comes first at index 0, then the skaters' columns and then the goalies';
    // these labels are the ones that choiceNamed looks up above.
    EXPECT_EQ(labels,
              (Names{"Standard order",   "Skaters by GP",   "Skaters by G",   "Skaters by A",
                     "Skaters by PTS",   "Skaters by +/-",  "Skaters by PIM", "Skaters by PP",
                     "Skaters by SH",    "Skaters by GW",   "Skaters by GT",  "Skaters by FG",
                     "Skaters by S",     "Skaters by Pctg", "Goalies by GP",  "Goalies by MIN",
                     "Goalies by G.A.A", "Goalies by W",    "Goalies by L",   "Goalies by T",
                     "Goalies by EN",    "Goalies by SO",   "Goalies by GA",  "Goalies by SA",
                     "Goalies by Pctg"}));
}

}  // namespace
}  // namespace mur
