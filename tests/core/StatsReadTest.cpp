/*
 * Checks how one team's records are read from the league's statistics file, mur3.mur, into
 * per-player slots, and how the derived ratios are rounded and printed. The first tests call the
 * value functions directly: half-to-even rounding, shooting percentage, plus/minus, goals-against
 * average and save percentage. They also check each value against the text that skaterRow or
 * goalieRow prints. The other tests build a file with StatsFileBuilder and write it into a
 * StatsLeague fixture. They then call readStatistics or showTeamStatistics and inspect the team's
 * record, the prompt's messages and, in the last test, a log of file opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "stats/StatsRead.h"
#include "stats/StatsReport.h"
#include "stats/StatsValues.h"
#include "support/FaultyFileSystem.h"
#include "support/LeagueTextLiteral.h"
#include "support/StatsFixture.h"
#include "support/SystemSupport.h"

namespace mur {
namespace {

using build::GoalieStats;
using build::SkaterStats;
using build::StatsFileBuilder;
using test::StatsLeague;

// Every test reads the record of team kLakeside; only file records whose team byte is kSlot land
// in it, and the records with team byte 0 or 5 below are left out.
constexpr int kLakeside = StatsLeague::kLakeside;
constexpr std::uint8_t kSlot = StatsLeague::kLakesideSlot;

TEST(StatsValues, roundsExactHalvesToTheEvenNeighbour) {
    // Each pair is an input and its expected result. Exact halves go to the even integer on either
    // sign: 62.5 gives 62, 63.5 gives 64 and -2.5 gives -2. Values just off a half, like 2.4999
    // and 2.5001, round to the nearer integer. The last case is a scaled quotient that must come
    // out as 100.
    const std::vector<std::pair<double, long long>> cases = {
        {62.5, 62}, {63.5, 64},  {0.5, 0},    {1.5, 2},       {-2.5, -2},
        {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {135.135, 135}, {5.0 / 50 * 1000, 100},
    };
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(roundHalfToEven(value), rounded) << value;
    }
}

// The shooting percentage as the skater row prints it, in its last columns.
std::string printedShooting(int perMille) {
    StatsSlot slot;
    // A blank 21-character name gives the row its normal width, so the percentage column ends
    // where the heading ends.
    slot.playerName = LeagueText(std::string(21, ' '));
    slot.percentagePerMille = perMille;
    // The substring runs from five characters before the heading's end to the row's end, not just
    // five characters, so a value too wide for its column, such as 25500.0, comes back with all
    // its digits.
    return skaterRow(slot).bytes().substr(kSkaterHeading.size() - 5);
}

TEST(StatsValues, shootingPercentageRoundsThePerMille) {
    struct Case {
        int goals, shots;
        int perMille;
        std::string text;
    };
    // Each case is goals over shots times 1000, rounded half to even: 5 on 37 is 135.1, giving 135
    // and " 13.5"; 1 on 16 is 62.5, giving 62. With no shots the result is 0 without goals and
    // 1000 with them.
    const std::vector<Case> cases = {
        {5, 37, 135, " 13.5"},       {5, 50, 100, " 10.0"},
        {1, 16, 62, "  6.2"},   // 62.5 goes down to 62
        {3, 16, 188, " 18.8"},  // 187.5 goes up to 188
        {0, 0, 0, "  0.0"},          {0, 25, 0, "  0.0"},
        {3, 0, 1000, "100.0"},       {7, 7, 1000, "100.0"},
        {255, 1, 255000, "25500.0"},  // too wide: all digits kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.goals) + " on " + std::to_string(c.shots));
        EXPECT_EQ(shootingPerMille(c.goals, c.shots), c.perMille);
        EXPECT_EQ(printedShooting(c.perMille), c.text);
    }
}

TEST(StatsValues, plusMinusReadsTheSumOfItsTwoParts) {
    // Each triple is the two stored bytes and the value shown. For example, 100 and 51 are shown
    // as -105, while 128 and 128 stay 256, so a change to plusMinus must keep every one of these
    // rows.
    const std::vector<std::array<int, 3>> cases = {
        {150, 0, 150}, {100, 51, -105}, {200, 55, -1}, {128, 128, 256},
        {200, 57, 1},  {255, 255, 254}, {0, 0, 0},
    };
    for (const auto& [first, second, shown] : cases) {
        // The casts pass the same unsigned 8-bit values that the file holds.
        EXPECT_EQ(plusMinus(static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)),
                  shown)
            << first << " + " << second;
    }
}

// The goals-against average and the save percentage as the goalie row prints them: the
// average from its column up to the wins, the saves in the last five characters.
std::pair<std::string, std::string> printedGoalieRatios(int averageHundredths, int savesPerMille) {
    StatsSlot slot;
    slot.playerName = LeagueText(std::string(21, ' '));
    slot.positionLetter = 'G';
    slot.averageHundredths = averageHundredths;
    slot.percentagePerMille = savesPerMille;
    const std::string row = goalieRow(slot).bytes();
    // The average's column starts at character 38. Its width is five when the row is exactly as
    // wide as the heading and grows with each character the row overflows, so 100.00 comes back
    // whole. The save percentage is at most five characters in these cases and stays the row's
    // last five.
    constexpr std::size_t kAverageAt = 38;
    const std::size_t averageWidth = row.size() - kGoalieHeading.size() + 5;
    return {row.substr(kAverageAt, averageWidth), row.substr(row.size() - 5)};
}

TEST(StatsValues, goalieAverageAndSavePercentageHaveAValueForEveryInput) {
    struct Case {
        int goalsAgainst, shotsAgainst, minutes;
        int averageHundredths, savesPerMille;
        std::string average, saves;
    };
    // goalsAgainst here already excludes empty-net goals, as the reading test shows. The average
    // is goals times 60 over minutes, in hundredths, rounded half to even: 8 in 120 gives 4.00,
    // and 1 in 96 gives 62.5, so 0.62. For saves, 3 on 16 is a goals share of 187.5, rounded to
    // 188, leaving .812. Zero minutes give zeros for both; no shots, or more goals than shots,
    // give .000; a negative count shows 1.000.
    const std::vector<Case> cases = {
        {5, 30, 0, 0, 0, " 0.00", " .000"},         // no minutes, whatever else
        {0, 30, 60, 0, 1000, " 0.00", "1.000"},     // no goals against
        {8, 100, 120, 400, 920, " 4.00", " .920"},  //
        {49, 1000, 1200, 245, 951, " 2.45", " .951"},
        {41, 500, 200, 1230, 918, "12.30", " .918"},
        {88, 1000, 60, 8800, 912, "88.00", " .912"},
        {1, 16, 96, 62, 938, " 0.62", " .938"},      // 62.5 down to 62 in both
        {3, 16, 160, 112, 812, " 1.12", " .812"},    // 112.5 down to 112, 187.5 up to 188
        {1, 3000, 60, 100, 1000, " 1.00", "1.000"},  // the per-mille rounds to 0
        {5, 0, 60, 500, 0, " 5.00", " .000"},        // minutes without shots against
        {0, 0, 60, 0, 0, " 0.00", " .000"},
        {40, 20, 60, 4000, 0, "40.00", " .000"},        // more goals than shots
        {-2, 30, 60, -200, 1000, "-2.00", "1.000"},     // more empty-net goals than goals against
        {100, 900, 60, 10000, 889, "100.00", " .889"},  // too wide: all digits kept
        {65535, 65535, 1, 393210000, 0, "3932100.00", " .000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.goalsAgainst) + " on " + std::to_string(c.shotsAgainst) +
                     " in " + std::to_string(c.minutes));
        EXPECT_EQ(goalsAgainstAverage(c.goalsAgainst, c.minutes), c.averageHundredths);
        EXPECT_EQ(savesPerMille(c.goalsAgainst, c.shotsAgainst, c.minutes), c.savesPerMille);
        const auto [average, saves] = printedGoalieRatios(c.averageHundredths, c.savesPerMille);
        EXPECT_EQ(average, c.average);
        EXPECT_EQ(saves, c.saves);
    }
}

TEST(ReadStatistics, turnsTheTeamsRecordsIntoReportTexts) {
    // Records of other teams come before and after the team's skater, so the read must pick
    // records by team byte rather than take one run of records.
    StatsLeague f;
    StatsFileBuilder file;
    file.skater("Other Team", 0, 5, 0, {.games = 9})
        .skater("Lee Wing", kSlot, 10, 17,
                {.games = 30,
                 .goals = 12,
                 .assists = 8,
                 .powerPlay = 3,
                 .shortHanded = 1,
                 .gameWinners = 2,
                 .gameTyers = 0,
                 .firstGoals = 4,
                 .plusMinusFirst = 100,
                 .plusMinusSecond = 51,
                 .shots = 96,
                 .penaltyMinutes = 12345})
        .skater("Elsewhere", 5, 6, 4, {})
        .goalie("Gus Goal", kSlot, 123, 20,
                {.games = 40,
                 .wins = 15,
                 .losses = 20,
                 .ties = 5,
                 .emptyNet = 2,
                 .shotsAgainst = 1000,
                 .goalsAgainst = 10,
                 .minutes = 120,
                 .unusedWord = 777,
                 .unusedByte = 9,
                 .shutouts = 3})
        .endRecord();
    f.writeStats(file);

    // readStatistics fills the team's record in session.stats in file order and reports any
    // problem through the prompt.
    readStatistics(f.session, f.session.stats, f.prompt, kLakeside);

    const auto& players = f.session.stats.records[kLakeside].players;
    ASSERT_EQ(players.size(), 2u);
    const StatsSlot& wing = players[0];
    EXPECT_EQ(wing.playerName, "Lee Wing             "_lt);
    EXPECT_EQ(wing.number, 10);
    EXPECT_EQ(wing.positionLetter, 'L');  // code 17: the high bits are not the position
    // The sixteen values follow the file's fields: 3 games, 4 goals, 5 assists, then PP, SH, GW,
    // GT and FG, then 11 plus/minus from 100 and 51. After that come 12 shots, 13 penalty minutes
    // kept whole at 12345, and 15 points, 12 + 8 = 20. The shooting per mille, 125, is 12 goals on
    // 96 shots.
    const std::array<int, 16> wingValues = {0, 0, 0, 30,   12, 8,     3, 1,
                                            2, 0, 4, -105, 96, 12345, 0, 20};
    EXPECT_EQ(wing.values, wingValues);
    EXPECT_EQ(wing.percentagePerMille, 125);

    const StatsSlot& goalie = players[1];
    EXPECT_EQ(goalie.number, 123);
    EXPECT_EQ(goalie.positionLetter, 'G');  // code 20
    // For a goalie, 4 to 7 hold wins, losses, ties and empty-net goals, 8 shots against, 9 goals
    // against, 10 minutes, 11 and 12 the two extra fields as read, 13 shutouts, and 15 is -1 in
    // place of points. The stored 10 goals against less 2 empty-net goals give 8, so the average
    // is 8*60/120 = 4.00 and the saves 1000 - 8 = 992.
    const std::array<int, 16> goalieValues = {0,    0, 0,   40,  15, 20, 5, 2,
                                              1000, 8, 120, 777, 9,  3,  0, -1};
    EXPECT_EQ(goalie.values, goalieValues);  // GA without the 2 empty-net goals
    EXPECT_EQ(goalie.averageHundredths, 400);
    EXPECT_EQ(goalie.percentagePerMille, 992);
    EXPECT_TRUE(f.prompt.messages.empty());
}

TEST(ReadStatistics, endsAtALowFirstByteAndSkipsBlankNames) {
    struct Case {
        char first;  // the first name byte of the middle record
        std::vector<std::string> players;
    };
    // The middle record's first name byte decides the outcome. Bytes up to 0x1D end the read
    // there, so Baker is never reached. 0x1E, 0x1F and a blank skip only that record. A printable
    // byte like '!' keeps it.
    const std::vector<Case> cases = {
        {'\0', {"Able"}},
        {'\x01', {"Able"}},
        {'\x1D', {"Able"}},
        {'\x1E', {"Able", "Baker"}},
        {'\x1F', {"Able", "Baker"}},
        {' ', {"Able", "Baker"}},
        {'!', {"Able", "!Middle", "Baker"}},
    };
    for (const Case& c : cases) {
        // The middle record is tried with both team bytes: the stop and the skip happen whatever
        // its team, and only the kept '!Middle' depends on it.
        for (const std::uint8_t middleTeam : {kSlot, std::uint8_t{0}}) {
            SCOPED_TRACE(std::to_string(c.first) + " for team " + std::to_string(middleTeam));
            StatsLeague f;
            StatsFileBuilder file;
            file.skater("Able", kSlot, 1, 0, {})
                .skater(std::string(1, c.first) + "Middle", middleTeam, 2, 0, {})
                .skater("Baker", kSlot, 3, 0, {});
            f.writeStats(file);
            readStatistics(f.session, f.session.stats, f.prompt, kLakeside);
            std::vector<std::string> expected = c.players;
            if (middleTeam != kSlot) {
                std::erase(expected, "!Middle");
            }
            EXPECT_EQ(f.playerNames(kLakeside), expected);
        }
    }
}

TEST(ReadStatistics, stopsAtTheEndOfAFileWithoutEndRecord) {
    // The cut record keeps 0, 23 or 39 of its bytes. A partial record at the end is dropped
    // without a message, and the whole records before it stay.
    for (const std::size_t tail : {std::size_t{0}, std::size_t{23}, std::size_t{39}}) {
        SCOPED_TRACE(tail);
        StatsLeague f;
        StatsFileBuilder whole;
        whole.skater("Able", kSlot, 1, 0, {}).skater("Baker", kSlot, 2, 0, {});
        StatsFileBuilder cut;
        cut.skater("Cut Short", kSlot, 3, 0, {});  // only its first `tail` bytes are in the file
        Bytes bytes = whole.bytes();
        bytes.insert(bytes.end(), cut.bytes().begin(),
                     cut.bytes().begin() + static_cast<std::ptrdiff_t>(tail));
        // folder.write puts exactly these bytes in the file, cut record included.
        f.league.folder.write("mur3.mur", bytes);

        readStatistics(f.session, f.session.stats, f.prompt, kLakeside);

        EXPECT_EQ(f.playerNames(kLakeside), (std::vector<std::string>{"Able", "Baker"}));
        EXPECT_TRUE(f.prompt.messages.empty());
    }
}

TEST(ReadStatistics, readsALargeFileAcrossItsPiecesUpToTheEndRecord) {
    // The file is read 6400 records at a time; the team's players lie on both sides of that
    // boundary, the end record behind it.
    StatsLeague f;
    StatsFileBuilder file;
    file.skater("First", kSlot, 1, 0, {});
    // Fillers at indexes 1 to 6398 put Last Of Piece at 6399, the last of the first 6400 records,
    // and Next Piece at 6400, the first of the second piece; fillers are team 0 and drop out.
    for (int i = 1; i < 6399; ++i) {
        file.skater("Filler", 0, 2, 0, {});
    }
    // The record after the end record is the team's but must not be read.
    file.skater("Last Of Piece", kSlot, 3, 0, {})
        .skater("Next Piece", kSlot, 4, 0, {})
        .endRecord()
        .skater("After The End", kSlot, 5, 0, {});
    f.writeStats(file);

    readStatistics(f.session, f.session.stats, f.prompt, kLakeside);

    EXPECT_EQ(f.playerNames(kLakeside),
              (std::vector<std::string>{"First", "Last Of Piece", "Next Piece"}));
}

TEST(ReadStatistics, takesThePositionFromTheLowFourBits) {
    // The position is the code's low four bits: 17 is 1, so L, and 20 is 4, so G. 5, 15 and 255
    // give 5 or 15, a blank letter, and the player is still read as a skater.
    const std::vector<std::pair<std::uint8_t, char>> cases = {
        {0, 'C'},  {1, 'L'},  {2, 'R'}, {3, 'D'},  {4, 'G'},
        {17, 'L'}, {20, 'G'}, {5, ' '}, {15, ' '}, {255, ' '},  // no position: read as a skater
    };
    for (const auto& [code, letter] : cases) {
        StatsLeague f;
        StatsFileBuilder file;
        file.skater("Able", kSlot, 1, code, {.goals = 2, .assists = 1, .shots = 4});
        f.writeStats(file);
        readStatistics(f.session, f.session.stats, f.prompt, kLakeside);
        const StatsSlot& slot = f.session.stats.records[kLakeside].players.at(0);
        EXPECT_EQ(slot.positionLetter, letter) << int{code};
        // A goalie's points slot is -1; any other letter gets goals plus assists, 2 + 1 = 3.
        EXPECT_EQ(slot.values[stat::PTS], letter == 'G' ? -1 : 3) << int{code};
    }
}

TEST(ReadStatistics, keepsEveryPlayerOfALargeTeam) {
    StatsLeague f;
    StatsFileBuilder file;
    std::vector<std::string> names;
    // Sixty players, numbered 0 to 59, must all come back in file order.
    for (int i = 0; i < 60; ++i) {
        names.push_back("Player " + std::to_string(i));
        file.skater(names.back(), kSlot, static_cast<std::uint8_t>(i), 0, {});
    }
    f.writeStats(file.endRecord());

    readStatistics(f.session, f.session.stats, f.prompt, kLakeside);

    EXPECT_EQ(f.playerNames(kLakeside), names);
}

TEST(ReadStatistics, replacesTheRecordButKeepsItWhenTheFileIsMissing) {
    StatsLeague f;
    // With no file yet, the record stays empty and the prompt gets the first of the two messages
    // checked below.
    readStatistics(f.session, f.session.stats, f.prompt, kLakeside);
    EXPECT_TRUE(f.playerNames(kLakeside).empty());

    StatsFileBuilder three;
    three.skater("Able", kSlot, 1, 0, {}).skater("Baker", kSlot, 2, 0, {});
    three.skater("Charlie", kSlot, 3, 0, {});
    f.writeStats(three);
    // Reading the same file twice gives three players, not six: each read replaces the record.
    readStatistics(f.session, f.session.stats, f.prompt, kLakeside);
    readStatistics(f.session, f.session.stats, f.prompt, kLakeside);
    EXPECT_EQ(f.playerNames(kLakeside), (std::vector<std::string>{"Able", "Baker", "Charlie"}));

    StatsFileBuilder one;
    one.skater("Baker", kSlot, 2, 0, {});
    f.writeStats(one);
    // A shorter file shrinks the record to its one player.
    readStatistics(f.session, f.session.stats, f.prompt, kLakeside);
    EXPECT_EQ(f.playerNames(kLakeside), (std::vector<std::string>{"Baker"}));

    std::filesystem::remove(f.league.folder / "mur3.mur");
    // With the file gone, the last record read is kept and a second message is added, with a
    // detail naming the folder. The read does not create the file.
    readStatistics(f.session, f.session.stats, f.prompt, kLakeside);
    EXPECT_EQ(f.playerNames(kLakeside), (std::vector<std::string>{"Baker"}));
    EXPECT_EQ(f.prompt.messages,
              (std::vector<std::string>(2, "Please put league files in same dir")));
    EXPECT_EQ(f.prompt.details.back(), "The statistics file mur3.mur is not in " +
                                           f.league.folder.path().string() +
                                           ". Put it there beside the other league files.");
    EXPECT_FALSE(std::filesystem::exists(f.league.folder / "mur3.mur"));
}

// A choice of a team in the statistics window shows the file as it is at that moment: every
// choice reads it, even one rewritten in place at the same size and with the same last write to
// the part of a second (a copy that keeps its time, a restored backup, or any second write
// within the same second on a disk that keeps whole seconds).
TEST(ReadStatistics, everyChoiceReadsTheFileAsItIsNow) {
    // This file system logs each open, so reads() counts the opens of mur3.mur.
    test::FaultyFileSystem counting;
    StatsLeague f(counting);
    constexpr int kRiverton = 2;
    constexpr std::uint8_t kRivertonSlot = 5;
    constexpr std::int64_t kSecond = 1'797'106'445;  // 12 Dec 2026, 20:14:05 UTC
    // Every write sets the same last-write second and nanoseconds, and the player names have equal
    // length, so size and time are the same and only the contents differ.
    const auto writeStats = [&f](const char* lakesidePlayer) {
        StatsFileBuilder file;
        file.skater(lakesidePlayer, kSlot, 1, 0, {}).skater("River", kRivertonSlot, 2, 0, {});
        f.writeStats(file);
        test::setLastWrite(f.league.folder / "mur3.mur", kSecond, 250'000'000);
    };
    const auto reads = [&counting] {
        return std::count(counting.log.begin(), counting.log.end(), "open mur3.mur");
    };
    writeStats("Able");

    // Three rounds alternate the two teams; each of the six choices must open the file again.
    for (int choice = 0; choice < 3; ++choice) {
        showTeamStatistics(f.session, f.session.stats, f.prompt, kLakeside);
        showTeamStatistics(f.session, f.session.stats, f.prompt, kRiverton);
    }
    EXPECT_EQ(reads(), 6);
    EXPECT_EQ(f.playerNames(kLakeside), std::vector<std::string>{"Able"});
    EXPECT_EQ(f.playerNames(kRiverton), std::vector<std::string>{"River"});

    // The file is rewritten at the same size and time; the next choice must still open it and show
    // Baby.
    writeStats("Baby");
    showTeamStatistics(f.session, f.session.stats, f.prompt, kLakeside);

    EXPECT_EQ(reads(), 7);
    EXPECT_EQ(f.playerNames(kLakeside), std::vector<std::string>{"Baby"});
    EXPECT_TRUE(f.prompt.messages.empty());
}

}  // namespace
}  // namespace mur
