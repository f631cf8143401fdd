/*
 * Checks how the locker room view is rebuilt from the game roster entries: its rows, the dressed
 * counter and the per-position counters. An entry whose player is missing, injured or replaced
 * under the same number is dropped, with a message and a detail. Counters turn red outside their
 * ranges, and each row of the locker room and the roster lists carries a spoken meaning. clearGame
 * empties all of it. gameUnsaved and the team, load and takeover actions decide when replacing a
 * game first asks the user.
 */
#include <gtest/gtest.h>

#include "league/TextFields.h"
#include "lines/Dressing.h"
#include "lines/LineEditor.h"
#include "lines/LineFileActions.h"
#include "lines/LockerRoom.h"
#include "roster/RosterDisplay.h"
#include "session/Session.h"
#include "session/SessionActions.h"
#include "support/GameFixture.h"
#include "support/LeagueTextLiteral.h"

namespace mur {
namespace {

using test::LakesideGame;

// Fewer than twenty dressed shows red with "too few", even for zero.
const CountText kRedZero{"0", true, "too few"};

// Counter texts in kPositions order: C, L, R, D, G.
std::array<std::string, 5> counterTexts(const LockerRoomView& view) {
    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = view.positions[i].text;
    }
    return texts;
}

// Red flags in the same C, L, R, D, G order as counterTexts.
std::array<bool, 5> redCounters(const LockerRoomView& view) {
    std::array<bool, 5> red{};
    for (std::size_t i = 0; i < red.size(); ++i) {
        red[i] = view.positions[i].red;
    }
    return red;
}

TEST(RebuildLockerRoom, ofAnEmptyGameRosterShowsNothingAndEveryCountRed) {
    LakesideGame game;
    rebuildLockerRoom(game.session, game.prompt, LakesideGame::kTeam, Pro);
    const LockerRoomView& view = game.session.game.lockerRoom;
    EXPECT_TRUE(view.rows.empty());
    EXPECT_EQ(view.dressed, kRedZero);
    for (const CountText& count : view.positions) {
        EXPECT_EQ(count, kRedZero);
    }
    EXPECT_TRUE(game.prompt.messages.empty());
}

// A dressed player's row in the roster list is replaced by a blank row " ". Undressed rows keep
// their formatted text, so dressing is visible in both lists.
TEST(RebuildLockerRoom, showsTheRosterRowWithThreeBlanksBeforeTheTotalAndBlanksItInTheRoster) {
    LakesideGame game;
    game.dress({0, 16});
    const LockerRoomView& view = game.session.game.lockerRoom;
    EXPECT_EQ(
        view.rows,
        (std::vector<LeagueText>{
            "11 Carl One              0      R  C   5  5  5  5  5  5  5  5  5  5  5   55"_lt,
            "30 Gary Second           0      R  G   5  5  5  5  5  5  5  5  5  0  0   45"_lt}));
    const std::vector<LeagueText>& rosterRows = game.session.roster.view.rows;
    EXPECT_EQ(rosterRows[0], " "_lt);
    EXPECT_EQ(rosterRows[16], " "_lt);
    EXPECT_EQ(rosterRows[1], formatRosterRow(game.proSlot(1)));
    // Entries follow dressing order, so entry 1 is the goalie dressed second, with G as both
    // roster and game position.
    const GameEntry& goalie = game.session.game.roster.entries[1];
    EXPECT_EQ(goalie.rosterPosition, Position::G);
    EXPECT_EQ(goalie.gamePosition, Position::G);
    EXPECT_EQ(view.dressed, (CountText{"2", true, "too few"}));
}

// Rows 0 to 3 are 11, 12, 13 and 21. Scratching locker room rows 1 and 2 leaves two holes.
// Dressing row 4 (22) fills hole 1, the lowest, and hole 2 stays blank, so four rows remain.
TEST(RebuildLockerRoom, keepsTheRowsOfScratchedHolesAndFillsTheLowestFirst) {
    LakesideGame game;
    game.dressRange(0, 3);
    scratchPlayer(game.session, 1);
    scratchPlayer(game.session, 2);
    game.dress({4});

    const LockerRoomView& view = game.session.game.lockerRoom;
    ASSERT_EQ(view.rows.size(), 4u);
    EXPECT_EQ(view.rows[1].bytes().substr(0, 13), "22 Leif Two  ");
    EXPECT_EQ(view.rows[2], " "_lt);
    EXPECT_EQ(view.dressed, (CountText{"3", true, "too few"}));
}

TEST(RebuildLockerRoom, dropsMissingAndInjuredPlayersWithAMessageEachInEntryOrder) {
    LakesideGame game;
    game.dressRange(0, 3);
    // The first byte of the name becomes NUL, which the rebuild treats as a roster slot no player
    // fills.
    game.proSlot(1).playerName = LeagueText(
        '\0' + game.proSlot(1).playerName.bytes().substr(1));  // number 12 sent down to the farm
    // This value of injStByte makes the rebuild report the player as injured.
    game.proSlot(3).injStByte = 2;                             // Leif One hurt since he was dressed
    // Clears what dressing said, so that only the rebuild's messages are compared.
    game.prompt.messages.clear();
    game.prompt.details.clear();

    rebuildLockerRoom(game.session, game.prompt, LakesideGame::kTeam, Pro);

    // One message and one detail per dropped entry, in entry order: entry 1 first, then entry 3.
    EXPECT_EQ(game.prompt.messages,
              (std::vector<std::string>{"Error in roster. Number 12 does not exist!",
                                        "Leif One is injured"}));
    EXPECT_EQ(game.prompt.details,
              (std::vector<std::string>{
                  "No player of the pro roster of Lakeside wears number 12, so he is left out of "
                  "the locker room. Dress another player in his place.",
                  "An injured player cannot be dressed, so he is left out of the locker room. "
                  "Dress another player in his place."}));
    const GameState& state = game.session.game;
    EXPECT_EQ(state.lockerRoom.rows.size(), 4u);
    EXPECT_EQ(state.lockerRoom.rows[1], " "_lt);
    EXPECT_EQ(state.lockerRoom.rows[3], " "_lt);
    // Four were dressed and two were dropped, so the count is 2, still red.
    EXPECT_EQ(state.lockerRoom.dressed, (CountText{"2", true, "too few"}));
    // Only the number goes: the dropped entry keeps the rest of what it held.
    const GameEntry& dropped = state.roster.entries[1];
    EXPECT_EQ(dropped.number, 0);
    EXPECT_EQ(textBeforeNul(dropped.playerName), "Carl Two"_lt);
    EXPECT_EQ(dropped.rosterPosition, Position::C);
}

// An entry keeps only the player it names: when another player wears his number now (he went
// down and one brought up took it), the next rebuild, a single Dress's included, leaves him out
// and does not dress the other in his place; the manager may dress the other himself.
TEST(RebuildLockerRoom, keepsAnEntryOnlyForThePlayerItNames) {
    LakesideGame game;
    game.dressRange(0, 2);
    std::string wrenBytes = "Wren Up";
    // The name is padded with NULs to the full field size, so it compares equal to a name read
    // from a roster slot.
    wrenBytes.resize(league::kPlayerNameSize, '\0');
    const LeagueText wren(wrenBytes);
    game.proSlot(1).playerName = wren;  // Carl Two's 12 is Wren Up's now
    game.prompt.messages.clear();
    game.prompt.details.clear();

    // Dressing one more player rebuilds the locker room. That rebuild is where Carl Two's entry is
    // found naming another player.
    game.dress({3});

    EXPECT_EQ(game.prompt.messages,
              std::vector<std::string>{
                  "Carl Two no longer wears number 12 in the pro roster of Lakeside: it is Wren "
                  "Up's now"});
    EXPECT_EQ(
        game.prompt.details,
        std::vector<std::string>{"Carl Two is left out of the locker room, and Wren Up is "
                                 "not dressed in his place. Dress Wren Up if he is to play."});
    const GameState& state = game.session.game;
    EXPECT_EQ(state.roster.entries[1].number, 0);
    EXPECT_EQ(state.lockerRoom.rows.at(1), " "_lt);
    // Four dressed minus Carl Two's dropped entry.
    EXPECT_EQ(state.roster.dressedCount, 3);
    // With Carl Two's entry gone, roster row 1 shows Wren Up's formatted row again instead of a
    // blank.
    EXPECT_EQ(game.session.roster.view.rows.at(1), formatRosterRow(game.proSlot(1)));

    // Wren Up is dressed only on request, and he takes the freed entry 1.
    game.dress({1});
    EXPECT_EQ(state.roster.entries[1].number, 12);
    EXPECT_EQ(state.roster.entries[1].playerName, wren);
    EXPECT_EQ(state.roster.dressedCount, 4);
}

// Twenty dressed is the point where the dressed counter stops being red.
TEST(RebuildLockerRoom, showsTwentyInTheNormalColourAndNineteenInRed) {
    LakesideGame nineteen;
    nineteen.dressRange(0, 18);
    EXPECT_EQ(nineteen.session.game.lockerRoom.dressed, (CountText{"19", true, "too few"}));

    LakesideGame twenty;
    twenty.dressRange(0, 19);
    const LockerRoomView& view = twenty.session.game.lockerRoom;
    EXPECT_EQ(view.dressed, (CountText{"20", false, ""}));
    // Rows 0 to 19 give 11, 12, 13 and 14 at C, 21 to 24 at L, 31 to 33 at R, 41 to 47 at D, and
    // goalies 1 and 30.
    EXPECT_EQ(counterTexts(view), (std::array<std::string, 5>{"4", "4", "3", "7", "2"}));
    EXPECT_EQ(redCounters(view), (std::array<bool, 5>{}));
    EXPECT_TRUE(twenty.prompt.messages.empty());
}

TEST(CountPositions, marksEachCounterOutOfRangeInRed) {
    LakesideGame game;
    game.dressRange(0, 16);  // three of each wing and centre, six defencemen, two goalies
    const LockerRoomView& view = game.session.game.lockerRoom;
    EXPECT_EQ(counterTexts(view), (std::array<std::string, 5>{"3", "3", "3", "6", "2"}));
    EXPECT_EQ(redCounters(view), (std::array<bool, 5>{}));

    // Row 20, goalie 35, is a third goalie, which is "too many".
    game.dress({20});  // a third goalie
    EXPECT_EQ(view.positions[4], (CountText{"3", true, "too many"}));

    // Locker room rows follow dressing order here, so locker room row 0 is 11, row 9 is 41 and row
    // 15 is goalie 1. The result is 2 centres (red), 5 defencemen (red) and 2 goalies back in
    // range.
    scratchPlayer(game.session, 0);   // a centre
    scratchPlayer(game.session, 9);   // a defenceman
    scratchPlayer(game.session, 15);  // a goalie
    EXPECT_EQ(counterTexts(view), (std::array<std::string, 5>{"2", "3", "3", "5", "2"}));
    EXPECT_EQ(redCounters(view), (std::array<bool, 5>{true, false, false, true, false}));
}

TEST(CountPositions, saysWhyACounterIsRed) {
    struct Case {
        Position position;
        unsigned count;
        std::string_view warning;
    };
    using enum Position;
    // The cases show the ranges: C, L and R need at least 3, D at least 6 with no upper limit, and
    // G exactly 2.
    const std::vector<Case> cases = {
        {C, 0, "too few"}, {C, 2, "too few"},  {C, 3, ""},          {L, 2, "too few"},
        {L, 9, ""},        {R, 2, "too few"},  {R, 4, ""},          {D, 5, "too few"},
        {D, 6, ""},        {D, 12, ""},        {G, 0, "too few"},   {G, 1, "too few"},
        {G, 2, ""},        {G, 3, "too many"}, {G, 20, "too many"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(positionCountWarning(c.position, c.count), c.warning)
            << positionLetter(c.position) << c.count;
        // A counter is out of range exactly when it has a warning, so the red flag and the text
        // never disagree.
        EXPECT_EQ(positionCountOutOfRange(c.position, c.count), !c.warning.empty());
    }
}

// One counter per position, in the order of kPositions, each named for a screen reader.
TEST(PositionCounterName, namesTheCounterOfEveryPosition) {
    // The names are indexed by index(position), so this array must keep the kPositions order.
    const std::array<std::string, kPositions.size()> names = {
        "Centres dressed", "Left wings dressed", "Right wings dressed", "Defencemen dressed",
        "Goalies dressed"};
    for (const Position position : kPositions) {
        EXPECT_EQ(positionCounterName(position), names[index(position)]);
    }
}

TEST(RebuildLockerRoom, saysWhatEveryRowOfBothListsMeans) {
    LakesideGame game;
    game.dress({0, 2, 16});
    scratchPlayer(game.session, 1);

    const LockerRoomView& view = game.session.game.lockerRoom;
    // Meanings run parallel to rows, one per row, including the blank rows of holes.
    ASSERT_EQ(view.meanings.size(), view.rows.size());
    EXPECT_EQ(view.meanings[0], rowMeaning(game.proSlot(0)));
    EXPECT_EQ(view.meanings[1], emptySlotMeaning()) << "a scratched player's row";
    EXPECT_EQ(view.meanings[2], rowMeaning(game.proSlot(16)));
    const std::vector<RowMeaning>& roster = game.session.roster.view.meanings;
    ASSERT_EQ(roster.size(), game.session.roster.view.rows.size());
    EXPECT_EQ(roster[0], dressedMeaning(game.proSlot(0)));
    EXPECT_EQ(roster[0].spoken, "11 Carl One, dressed");
    // Scratching returns a player's roster row to its plain meaning.
    EXPECT_EQ(roster[2], rowMeaning(game.proSlot(2))) << "the scratched player is back";
    EXPECT_EQ(roster[16], dressedMeaning(game.proSlot(16)));

    game.proSlot(0).playerName = LeagueText(
        '\0' + game.proSlot(0).playerName.bytes().substr(1));  // sent down since he was dressed
    // The rebuild drops the entry whose name now starts with NUL, and its row takes the empty slot
    // meaning while the sizes stay equal.
    rebuildLockerRoom(game.session, game.prompt, LakesideGame::kTeam, Pro);
    EXPECT_EQ(view.meanings[0], emptySlotMeaning()) << "a player the rebuild dropped";
    EXPECT_EQ(view.meanings.size(), view.rows.size());
}

TEST(ClearGame, emptiesEveryDisplayAndMarksTheMissingPlaces) {
    LakesideGame game;
    game.dress({0, 15});
    chooseSituation(game.session, 0);
    placeInLine(game.session, 0, 0);
    chooseStartingGoalie(game.session, game.prompt, 1);

    clearGame(game.session);

    const GameState& state = game.session.game;
    EXPECT_TRUE(state.lockerRoom.rows.empty());
    EXPECT_EQ(state.lockerRoom.dressed, CountText{});
    for (const CountText& count : state.lockerRoom.positions) {
        EXPECT_EQ(count, CountText{});
    }
    EXPECT_EQ(state.lines.boxes, (std::array<LeagueText, 15>{}));
    EXPECT_EQ(state.lines.goalie, ""_lt);
    EXPECT_EQ(state.roster.dressedCount, 0);
    EXPECT_EQ(state.roster.entries[0].number, 0);
    // The bound is inclusive, so the entry after the last line slot is checked as well. Places a
    // situation lacks hold kNoSlot; every other entry holds 0.
    for (std::size_t i = 0; i <= kLineSlots; ++i) {
        const bool missing = i == 19 || i == 24 || i == 29 || i == 64 || i == 69 || i == 74 ||
                             i == 78 || i == 79 || i == 83 || i == 84 || i == 88 || i == 89;
        EXPECT_EQ(state.sheet.entries[i], missing ? kNoSlot : 0) << "sheet entry " << i;
    }
    EXPECT_TRUE(game.session.roster.view.rows.empty());
    EXPECT_EQ(game.session.roster.view.playerCount, "");
}

// A game is unsaved once it differs from the empty game a team choice leaves, or from what was
// last written to or loaded from the line file; replacing an unsaved game asks first, and
// Cancel leaves team, game and files as they were.
TEST(MayReplaceGame, asksOnlyForUnsavedWorkAndCancelKeepsIt) {
    // Twenty players are dressed and every line is set, none of it yet written to the line file.
    test::CompleteLakesideGame game;
    Session& session = game.session;
    EXPECT_TRUE(gameUnsaved(session.game)) << "twenty dressed and every line set";

    // false answers Cancel. The team stays chosen and all twenty stay dressed.
    game.prompt.discardAnswers = {false};
    chooseTeam(session, game.prompt, 0);
    EXPECT_EQ(game.prompt.discardQuestions,
              std::vector<std::string>{"Discard the dressed players and lines of Lakeside?"});
    EXPECT_EQ(game.prompt.discardDetails,
              std::vector<std::string>{"They are not in the team's line file. Press Cancel, then "
                                       "\"Make line file\" to keep them."});
    EXPECT_EQ(session.chosenTeam, LakesideGame::kTeam);
    EXPECT_EQ(session.game.roster.dressedCount, 20);

    // Loading the team's line file and taking over the simulator's lines each ask once. Both are
    // cancelled, so nothing changes and no line file appears.
    game.prompt.discardAnswers = {false, false};
    loadTeamLineFile(session, game.prompt);
    takeOverSimulatorLines(session, game.prompt);
    EXPECT_EQ(session.game.roster.dressedCount, 20);
    EXPECT_FALSE(std::filesystem::exists(game.lineFile()));

    // After writing the line file, the game matches the file and counts as saved.
    writeTeamLineFile(session, game.prompt);
    EXPECT_FALSE(gameUnsaved(session.game)) << "written";
    game.prompt.discardQuestions.clear();
    // The game is saved, so choosing a team asks nothing, and the empty game it leaves counts as
    // saved too.
    chooseTeam(session, game.prompt, LakesideGame::kTeam);
    EXPECT_FALSE(gameUnsaved(session.game)) << "the empty game";
    loadTeamLineFile(session, game.prompt);
    EXPECT_FALSE(gameUnsaved(session.game)) << "as loaded";
    // The change makes the game unsaved, but nothing asks until it is about to be replaced.
    scratchPlayer(session, 0);
    EXPECT_TRUE(gameUnsaved(session.game));
    EXPECT_TRUE(game.prompt.discardQuestions.empty());

    // With no answer queued, one question is asked and the team changes to 0, so the unsaved game
    // is discarded.
    chooseTeam(session, game.prompt, 0);  // Discard
    EXPECT_EQ(game.prompt.discardQuestions.size(), 1u);
    EXPECT_EQ(session.chosenTeam, 0);
}

}  // namespace
}  // namespace mur
