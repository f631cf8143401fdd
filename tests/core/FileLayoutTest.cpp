// The three binary layouts written out byte by byte, by hand, from the format description. The
// readers and the test builders share one set of offset constants, so an offset wrong in that
// set would pass every other test: here both are checked against positions that owe the
// constants nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "demo/LeagueFileBuilder.h"
#include "demo/SimulatorLinesBuilder.h"
#include "demo/StatsFileBuilder.h"
#include "league/TeamDirectory.h"
#include "lines/LineFileActions.h"
#include "roster/RosterLoad.h"
#include "session/Session.h"
#include "session/SessionActions.h"
#include "stats/StatsRead.h"
#include "support/GameFixture.h"
#include "support/LeagueTextLiteral.h"
#include "support/RecordingPrompt.h"
#include "support/StatsFixture.h"
#include "support/TempFolder.h"

namespace mur {
namespace {

struct ByteAt {
    std::size_t position;  // from the start of the file, counted from 0
    std::uint8_t value;
};

// `size` zero bytes with `table` written over them.
Bytes fileOf(std::size_t size, const std::vector<ByteAt>& table) {
    Bytes bytes(size, 0);
    for (const ByteAt& at : table) {
        bytes.at(at.position) = at.value;
    }
    return bytes;
}

// Team "Oak" in record 1 of a pro league file (records of 934 bytes, so it begins at 934), coach
// "Cy" rated 7, and in its last player slot, 24, "Al" wearing 88, a left-handed defenceman
// (19), ratings 1 to 11, injured 3 in condition 2+ (0x23).
const std::vector<ByteAt> kOakRecord = {
    {934, 'O'},   {935, 'a'},  {936, 'k'},             // team name, 11 bytes from offset 0
    {945, 7},                                          // coach rating, offset 11
    {946, 'C'},   {947, 'y'},                          // coach name, 21 bytes from offset 12
    {1496, 'A'},  {1497, 'l'},                         // name of slot 24: offset 34 + 22 * 24
    {1542, 88},                                        // its jersey: offset 584 + 24
    {1567, 19},                                        // its position and hand: 609 + 24
    {1856, 1},    {1857, 2},   {1858, 3},  {1859, 4},  // its ratings: 634 + 12 * 24 = 922
    {1860, 5},    {1861, 6},   {1862, 7},  {1863, 8},  //
    {1864, 9},    {1865, 10},  {1866, 11},             //
    {1867, 0x23},                                      // its injury and condition: offset 933
};
constexpr std::size_t kLeagueFileSize = 48 * 934;  // 44832; the flag is its last byte

TEST(FileLayout, theLeagueBuilderWritesTheRecordAtTheDescribedPositions) {
    build::LeagueFileBuilder pro;
    pro.team(1, "Oak")
        .coach(1, "Cy", 7)
        .player(1, 24, {"Al", 88, 19, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0x23});
    EXPECT_EQ(pro.bytes(), fileOf(kLeagueFileSize, kOakRecord));

    std::vector<ByteAt> flagged = kOakRecord;
    flagged.push_back({44831, 5});
    EXPECT_EQ(pro.leagueFlag(5).bytes(), fileOf(kLeagueFileSize, flagged));
}

TEST(FileLayout, theRosterIsReadFromTheDescribedPositions) {
    test::TempFolder folder;
    const Bytes file = fileOf(kLeagueFileSize, kOakRecord);
    folder.write("mur1.mur", file);
    folder.write("mur2.mur", file);
    Session session{folder.path()};
    test::RecordingPrompt prompt;
    session.leagueFlag = readLeagueFlag(session);
    ASSERT_TRUE(loadTeamDirectory(session, prompt));
    chooseTeam(session, prompt, 0);

    const TeamEntry& team = session.directory.entries[0];
    EXPECT_EQ(team.teamName, "Oak"_lt);
    EXPECT_EQ(team.leagueSlot, 1);
    EXPECT_EQ(team.coachName[0].bytes().substr(0, 3), std::string("Cy\0", 3));
    EXPECT_EQ(team.coachRating[0], 7);
    const RosterSlot& slot = session.roster.record(0, Pro).slots[24];
    EXPECT_EQ(slot.playerName.bytes().substr(0, 3), std::string("Al\0", 3));
    EXPECT_EQ(slot.jerseyNumber, 88);
    EXPECT_EQ(slot.positionHand, 19);
    EXPECT_EQ(slot.ratings, (std::array<std::uint8_t, 11>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(slot.injStByte, 0x23);
}

// A skater and a goalie of league slot 2 in 40-byte records, then a record that ends the file.
// Two-byte numbers are little-endian.
const std::vector<ByteAt> kStatsRecords = {
    // The skater "Sk", #17, a right wing (code 0x12: the high bits are not the position).
    {0, 'S'},
    {1, 'k'},
    {22, 2},
    {23, 17},
    {24, 0x12},
    {25, 30},  // GP
    {26, 12},  // G
    {27, 8},   // A
    {28, 3},   // PP
    {29, 1},   // SH
    {30, 2},   // GW
    {31, 1},   // GT
    {32, 4},   // FG
    {33, 10},  // +/-, first part
    {34, 0x60},
    {35, 0x01},  // S: 352
    {36, 14},    // PIM
    {38, 5},     // +/-, second part
    // The goalie "Go", #30.
    {40, 'G'},
    {41, 'o'},
    {62, 2},
    {63, 30},
    {64, 4},
    {65, 20},  // GP
    {66, 11},  // W
    {67, 6},   // L
    {68, 3},   // T
    {69, 2},   // EN
    {70, 0x58},
    {71, 0x02},  // SA: 600
    {72, 52},    // goals against, the 2 empty-net ones included
    {74, 0xB0},
    {75, 0x04},  // MIN: 1200
    {76, 0x34},
    {77, 0x12},  // a word the report does not use
    {78, 9},     // a byte the report does not use
    {79, 2},     // SO
};
constexpr std::size_t kStatsFileSize = 3 * 40;

TEST(FileLayout, theStatisticsBuilderWritesTheRecordsAtTheDescribedPositions) {
    // The fixture's seasons, with a value in the columns they leave empty.
    build::SkaterStats skater = test::kCentreSeason;
    skater.gameTyers = 1;
    skater.plusMinusSecond = 5;
    skater.shots = 352;
    build::GoalieStats goalie = test::kGoalieSeason;
    goalie.unusedWord = 0x1234;
    goalie.unusedByte = 9;
    build::StatsFileBuilder file;
    file.skater("Sk", 2, 17, 0x12, skater).goalie("Go", 2, 30, 4, goalie).endRecord();
    EXPECT_EQ(file.bytes(), fileOf(kStatsFileSize, kStatsRecords));
}

TEST(FileLayout, theStatisticsAreReadFromTheDescribedPositions) {
    test::StatsLeague league;
    league.showLakeside(build::StatsFileBuilder().raw(fileOf(kStatsFileSize, kStatsRecords)));
    const std::vector<StatsSlot>& players = league.session.stats.records[league.kLakeside].players;
    ASSERT_EQ(players.size(), 2u);
    const auto named = [&](char first) {
        return *std::find_if(players.begin(), players.end(), [&](const StatsSlot& slot) {
            return slot.playerName.bytes()[0] == first;
        });
    };
    const StatsSlot skater = named('S');
    EXPECT_EQ(skater.playerName.bytes(), "Sk" + std::string(19, ' '));
    EXPECT_EQ(skater.number, 17);
    EXPECT_EQ(skater.positionLetter, 'R');
    using namespace stat;
    const std::vector<std::pair<std::size_t, int>> skaterValues = {
        {GP, 30}, {G, 12}, {A, 8},          {PP, 3},  {SH, 1},   {GW, 2},
        {GT, 1},  {FG, 4}, {PlusMinus, 15}, {S, 352}, {PIM, 14}, {PTS, 20}};
    for (const auto& [value, expected] : skaterValues) {
        EXPECT_EQ(skater.values[value], expected) << "skater value " << value;
    }
    const StatsSlot goalie = named('G');
    EXPECT_EQ(goalie.number, 30);
    EXPECT_EQ(goalie.positionLetter, 'G');
    const std::vector<std::pair<std::size_t, int>> goalieValues = {
        {GP, 20},       {W, 11},  {L, 6},      {T, 3},  {EN, 2},
        {SA, 600},      {GA, 50}, {MIN, 1200}, {SO, 2}, {GoalieWord, 0x1234},
        {GoalieByte, 9}};
    for (const auto& [value, expected] : goalieValues) {
        EXPECT_EQ(goalie.values[value], expected) << "goalie value " << value;
    }
}

// The record of league slot 2 in a file of three 132-byte records, so it begins at 264: four
// of Lakeside's players dressed, their game positions (17 is a left wing with 16 added), three
// line places and the starting goalie.
const std::vector<ByteAt> kLakesideLines = {
    {264, 11}, {265, 21}, {266, 41}, {267, 30},  // numbers from offset 0
    {284, 0},  {285, 17}, {286, 3},  {287, 4},   // game positions from offset 20
    {304, 11}, {305, 21},                        // line places 0 and 1 from offset 40
    {393, 41},                                   // line place 89
    {394, 30},                                   // the starting goalie, offset 130
};
constexpr std::size_t kSimulatorFileSize = 3 * 132;

TEST(FileLayout, theSimulatorLinesBuilderWritesTheRecordAtTheDescribedPositions) {
    build::SimulatorRecord record;
    record.numbers = {11, 21, 41, 30};
    record.positions = {0, 17, 3, 4};
    record.slots[0] = 11;
    record.slots[1] = 21;
    record.slots[89] = 41;
    record.startingGoalie = 30;
    EXPECT_EQ(build::SimulatorLinesBuilder(3).record(2, record).bytes(),
              fileOf(kSimulatorFileSize, kLakesideLines));
}

TEST(FileLayout, theSimulatorLinesAreReadFromTheDescribedPositions) {
    test::LakesideGame game;
    game.league.folder.write("mur4.mur", fileOf(kSimulatorFileSize, kLakesideLines));
    takeOverSimulatorLines(game.session, game.prompt);

    const GameRoster& roster = game.session.game.roster;
    ASSERT_EQ(roster.dressedCount, 4);
    const std::vector<std::pair<int, Position>> dressed = {
        {11, Position::C}, {21, Position::L}, {41, Position::D}, {30, Position::G}};
    for (std::size_t i = 0; i < dressed.size(); ++i) {
        EXPECT_EQ(roster.entries[i].number, dressed[i].first) << i;
        EXPECT_EQ(roster.entries[i].gamePosition, dressed[i].second) << i;
    }
    const LineSheet& sheet = game.session.game.sheet;
    EXPECT_EQ(sheet.entries[0], 11);
    EXPECT_EQ(sheet.entries[1], 21);
    EXPECT_EQ(sheet.entries[2], 0);
    EXPECT_EQ(sheet.entries[89], 41);
    EXPECT_EQ(sheet.startingGoalie(), 30);
}

}  // namespace
}  // namespace mur
