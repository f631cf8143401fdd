/*
 * Tests dressing pro players into the game's roster entries, scratching them out again and
 * changing a dressed player's game position. Each test builds a fresh LakesideGame, dresses rows
 * through its helpers or through dressPlayer and dressPlayers, and then reads the session's state.
 * That state is the entry numbers, the pro roster view, the locker room rows and counters, the
 * line sheet, the undo text, and the messages and details the prompt recorded. A refused call is
 * checked by comparing that state with a copy taken before it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "league/TextFields.h"
#include "lines/Dressing.h"
#include "lines/GameHistory.h"
#include "lines/LineEditor.h"
#include "lines/LockerRoom.h"
#include "roster/RosterDisplay.h"
#include "roster/Transfer.h"
#include "support/GameFixture.h"
#include "support/LeagueTextLiteral.h"

namespace mur {
namespace {

using test::LakesideGame;
using Messages = std::vector<std::string>;

// Jersey numbers of every game entry, in entry order; a free entry reads 0, so two calls compare
// whether anything was dressed or freed.
std::vector<int> entryNumbers(const GameState& game) {
    std::vector<int> numbers;
    for (const GameEntry& entry : game.roster.entries) {
        numbers.push_back(entry.number);
    }
    return numbers;
}

// Rows `first` to `last`, as Shift marks them.
std::vector<int> rowsFrom(int first, int last) {
    // Both ends are included, so rowsFrom(0, 22) gives 23 rows; a `first` past `last` gives none.
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) {
        rows.push_back(row);
    }
    return rows;
}

TEST(DressPlayer, fillsTheEntriesInOrderUpToTwenty) {
    LakesideGame game;
    game.dressRange(0, 19);
    const GameState& state = game.session.game;
    // Entry e holds the jersey of pro row e, so rows 0 to 19 marked in order fill the entries in
    // the same order.
    for (std::size_t e = 0; e < kGameEntries; ++e) {
        EXPECT_EQ(state.roster.entries[e].number, game.proSlot(static_cast<int>(e)).jerseyNumber);
    }
    EXPECT_EQ(state.roster.entries[1].gamePosition, Position::C);
    EXPECT_EQ(state.roster.entries[4].gamePosition,
              Position::L);  // code 17: a left-handed left wing
    EXPECT_EQ(state.roster.dressedCount, 20);

    // With every entry taken, a twenty-first player is refused with the limit message and nothing
    // else.
    game.dress({20});
    EXPECT_EQ(game.prompt.messages, Messages{"You have already 20 players dressed"});
}

// Each case sets up a state where two checks could both fire, and the expected message shows which
// one comes first. The farm check comes before everything, injury before the limit, and the limit
// before a blank slot's silent skip.
TEST(DressPlayer, runsItsChecksInOrder) {
    struct Case {
        const char* what;
        // 0 makes dressRange(0, -1), which dresses nobody.
        int dressedFirst;  // roster rows 0..dressedFirst-1 dressed beforehand
        bool farmShown;
        int markedRow;
        Messages messages;
        Messages details;  // beneath each message
    };
    const std::vector<Case> cases = {
        {"farm shown",
         0,
         true,
         0,
         {"You can only dress players from the pro!"},
         {"Choose \"Pro\" in the \"Roster\" frame, then mark the player and press \"Dress\"."}},
        {"nothing marked", 0, false, -1, {}, {}},
        {"injury before the limit",
         20,
         false,
         21,
         {"Ivan Injured is injured"},
         {"An injured player cannot be dressed. Dress another player."}},
        {"the limit before a blank slot",
         20,
         false,
         23,
         {"You have already 20 players dressed"},
         {"Mark a player in the \"Locker room\" and press \"Scratch\" to make room."}},
        {"blank slot", 0, false, 23, {}, {}},
        {"a dressed player's blank row",
         3,
         false,
         1,
         {"The player is already on the roster"},
         {"Number 12 is in the \"Locker room\" already."}},
        {"number 0", 0, false, 22, {"Zack Zero wears number 0, which cannot be dressed"}, {""}},
    };
    // A new fixture per case, so no case inherits another's dressed players or prompt output.
    for (const Case& c : cases) {
        LakesideGame game;
        if (c.farmShown) {
            showOrganisation(game.session, Farm);
        }
        game.dressRange(0, c.dressedFirst - 1);
        const std::vector<int> before = entryNumbers(game.session.game);
        // Cleared after the setup dressing so that only the output of the one call under test is
        // compared.
        game.prompt.messages.clear();
        game.prompt.details.clear();

        // A row of -1 stands for nothing marked, which ends the call without a message.
        dressPlayer(game.session, game.prompt, c.markedRow);

        EXPECT_EQ(game.prompt.messages, c.messages) << c.what;
        EXPECT_EQ(game.prompt.details, c.details) << c.what;
        // Every case here, silent ones included, must leave the entries as they were.
        EXPECT_EQ(entryNumbers(game.session.game), before) << c.what;
    }
}

TEST(DressPlayer, doesNothingWithoutAChosenTeam) {
    LakesideGame game;
    // -1 means no team is chosen: dressing is skipped without a message and entry 0 stays free.
    game.session.chosenTeam = -1;
    game.dress({0});
    EXPECT_TRUE(game.prompt.messages.empty());
    EXPECT_EQ(game.session.game.roster.entries[0].number, 0);
}

TEST(DressPlayer, namesAPlayerWithoutNulInFull) {
    LakesideGame game;
    // Exactly 21 characters with no NUL after them; the message must still print the whole name,
    // not stop short or run on.
    game.proSlot(21).playerName = "Twentyone Characters!"_lt;
    game.dress({21});
    EXPECT_EQ(game.prompt.messages, Messages{"Twentyone Characters! is injured"});
}

TEST(DressPlayer, refusesNumberZeroEveryTimeAndKeepsTheEntryFree) {
    LakesideGame game;
    // Row 22 is number 0, refused on each try; row 0 (number 11) then takes entry 0, so the
    // refusals used up no entry and dressedCount is 1.
    game.dress({22, 22, 0});
    EXPECT_EQ(game.prompt.messages,
              Messages(2, "Zack Zero wears number 0, which cannot be dressed"));
    EXPECT_EQ(game.session.game.roster.entries[0].number, 11);
    EXPECT_EQ(game.session.game.roster.dressedCount, 1);
}

TEST(DressPlayer, dressesAgainAPlayerTheRebuildDropped) {
    LakesideGame game;
    game.dress({0, 1});
    const LeagueText name = game.proSlot(1).playerName;
    // A NUL first byte marks the slot as sent down, while the rest of the name is kept so it can
    // be restored.
    game.proSlot(1).playerName = LeagueText('\0' + name.bytes().substr(1));  // sent down
    // Dressing row 2 rebuilds the roster, finds no number 12 and reports it. The final count of 3
    // shows row 2's player was dressed all the same.
    game.dress({2});  // the rebuild drops number 12 from entry 1
    ASSERT_EQ(game.prompt.messages, Messages{"Error in roster. Number 12 does not exist!"});
    game.proSlot(1).playerName = name;  // brought back

    game.prompt.messages.clear();
    // Entry 1, freed by the rebuild, is taken by number 12 again.
    game.dress({1});

    EXPECT_TRUE(game.prompt.messages.empty());
    EXPECT_EQ(game.session.game.roster.entries[1].number, 12);
    EXPECT_EQ(game.session.game.roster.dressedCount, 3);
}

TEST(DressPlayers, dressesEveryMarkedPlayerInListOrderAsOneStep) {
    LakesideGame game;
    game.dress({0});

    // Row 0 is Carl One's blank row, row 23 an empty slot: no players to dress.
    dressPlayers(game.session, game.prompt, {3, 0, 1, 23, 2});

    EXPECT_TRUE(game.prompt.messages.empty());
    // Number 11 from before, then 12, 13 and 21 for rows 1, 2 and 3.
    const std::vector<int> dressed = {11, 12, 13, 21, 0, 0, 0, 0, 0, 0,
                                      0,  0,  0,  0,  0, 0, 0, 0, 0, 0};
    EXPECT_EQ(entryNumbers(game.session.game), dressed);
    EXPECT_EQ(game.session.game.lockerRoom.dressed.text, "4");
    // Each dressed player's row in the pro roster view is blanked.
    for (std::size_t row = 0; row < 4; ++row) {
        EXPECT_EQ(game.session.roster.view.rows[row], " "_lt) << row;
    }
    // The three newly dressed players make a single undo step, named by their count.
    EXPECT_EQ(undoText(game.session), "Undo Dress 3 players");

    // One undo takes back all three: the count returns to 1 and row 3 is formatted again.
    ASSERT_TRUE(undoGameChange(game.session));
    EXPECT_EQ(game.session.game.roster.dressedCount, 1);
    EXPECT_EQ(game.session.roster.view.rows[3], formatRosterRow(game.proSlot(3)));

    // Row 0 is still dressed, so only row 4 is dressed, and a single player's undo text names him
    // instead of a count.
    dressPlayers(game.session, game.prompt, {0, 4});
    EXPECT_EQ(undoText(game.session), "Undo Dress Leif Two");
}

// All or none: the manager unmarks the one refused and presses "Dress" again, which would
// otherwise stop at the first player already dressed.
TEST(DressPlayers, dressesNobodyWhenOneOfThemCannotBeDressed) {
    // Each case must change nothing at all: entries, roster rows and undo text are compared with
    // copies taken before the call.
    struct Case {
        const char* what;
        int dressedFirst;  // roster rows 0..dressedFirst-1 dressed beforehand
        std::vector<int> marked;
        Messages messages;
        Messages details;  // checked when given
    };
    // In "one more than fits", 20 - 18 = 2 still fit, so 3 marked means unmarking 3 - 2 = 1. With
    // none dressed, 23 marked means unmarking 3, and the "dressed already" clause is left out.
    const std::vector<Case> cases = {
        {"an injured player", 0, {0, 21, 1}, {"Ivan Injured is injured"}, {}},
        {"one more than fits",
         18,
         {18, 19, 20},
         {"3 players are marked, but at most 20 can be dressed"},
         {"18 players are dressed already, so 2 more fit. Unmark 1 of them, then press "
          "\"Dress\"."}},
        {"more than fit in an empty locker room",
         0,
         rowsFrom(0, 22),
         {"23 players are marked, but at most 20 can be dressed"},
         {"Unmark 3 of them, then press \"Dress\"."}},
        {"two more when twenty are dressed",
         20,
         {20, 23},
         {"You have already 20 players dressed"},
         {"Mark a player in the \"Locker room\" and press \"Scratch\" to make room."}},
        {"number 0", 0, {0, 22}, {"Zack Zero wears number 0, which cannot be dressed"}, {}},
    };
    for (const Case& c : cases) {
        LakesideGame game;
        game.dressRange(0, c.dressedFirst - 1);
        const std::vector<int> before = entryNumbers(game.session.game);
        const std::vector<LeagueText> rosterRows = game.session.roster.view.rows;
        const std::string undo = undoText(game.session);

        dressPlayers(game.session, game.prompt, c.marked);

        EXPECT_EQ(game.prompt.messages, c.messages) << c.what;
        // An empty details list means the case checks only the messages.
        if (!c.details.empty()) {
            EXPECT_EQ(game.prompt.details, c.details) << c.what;
        }
        EXPECT_EQ(entryNumbers(game.session.game), before) << c.what;
        EXPECT_EQ(game.session.roster.view.rows, rosterRows) << c.what;
        EXPECT_EQ(undoText(game.session), undo) << c.what;
    }
}

// Every showing of the pro roster builds its rows from the league file anew; a dressed player's
// row is blank in it all the same, as his dress left it.
TEST(DressedRows, stayBlankAtEveryShowingOfTheProRoster) {
    struct Case {
        const char* what;
        std::function<void(LakesideGame&)> reshow;  // with Carl One and Carl Two dressed
        // One letter per pro row, 0 to 2; rows past the string are not checked.
        std::string rows;  // rows 0..2: D a dressed player's, L listed, E an empty slot
    };
    // Sets the prompt's answers to a single yes; the cases set it again before each move.
    const auto yes = [](LakesideGame& g) { g.prompt.answers = {true}; };
    const std::vector<Case> cases = {
        {"Farm, then Pro",
         [](LakesideGame& g) {
             // Showing the farm and then the pro roster rebuilds the pro rows.
             showOrganisation(g.session, Farm);
             showOrganisation(g.session, Pro);
         },
         "DDL"},
        {"a player sent to the farm",
         [yes](LakesideGame& g) {
             yes(g);
             // Row 20 goes to the farm; rows 0 to 2 must come back unchanged.
             moveToFarm(g.session, g.prompt, 20);
         },
         "DDL"},
        {"a player brought up",
         [yes](LakesideGame& g) {
             yes(g);
             moveToFarm(g.session, g.prompt, 20);
             showOrganisation(g.session, Farm);
             yes(g);
             moveToPro(g.session, g.prompt, 24);
             showOrganisation(g.session, Pro);
         },
         "DDL"},
        {"a dressed player sent to the farm",
         [yes](LakesideGame& g) {
             yes(g);
             // Row 0, dressed, leaves the pro roster, so its slot is empty. Row 1 stays dressed
             // and blank.
             moveToFarm(g.session, g.prompt, 0);
         },
         "EDL"},
        {"a player scratched while the farm was shown",
         [](LakesideGame& g) {
             showOrganisation(g.session, Farm);
             // Entry 1 holds Carl Two, so after the pro roster is shown again his row 1 is listed
             // as normal.
             scratchPlayer(g.session, 1);
             showOrganisation(g.session, Pro);
         },
         "DLL"},
    };
    for (const Case& c : cases) {
        LakesideGame game;
        game.dress({0, 1});
        c.reshow(game);
        const RosterView& view = game.session.roster.view;
        ASSERT_EQ(view.shownOrganisation, Pro) << c.what;
        for (std::size_t row = 0; row < c.rows.size(); ++row) {
            const RosterSlot& slot = game.proSlot(static_cast<int>(row));
            const bool dressed = c.rows[row] == 'D';
            // A dressed player's row is a single blank, and its meaning comes from dressedMeaning
            // instead of rowMeaning.
            EXPECT_EQ(view.rows[row], dressed ? " "_lt : formatRosterRow(slot)) << c.what << row;
            EXPECT_EQ(view.meanings[row], dressed ? dressedMeaning(slot) : rowMeaning(slot))
                << c.what << ": row " << row;
            // Only an 'E' row has an unoccupied slot.
            EXPECT_EQ(slot.occupied(), c.rows[row] != 'E') << c.what << ": row " << row;
        }
    }
}

TEST(ScratchPlayer, freesTheEntryForTheNextPlayerAndShowsHisRosterRowAgain) {
    LakesideGame game;
    game.dressRange(0, 11);
    RosterSlot& scratched = game.proSlot(3);
    for (std::size_t r = 0; r < scratched.ratings.size(); ++r) {
        // Nine ratings of 1 and the rest 0 give a total of 9. The expected row below shows how a
        // one-digit total is laid out.
        scratched.ratings[r] = r < 9 ? 1 : 0;  // a one-digit total: 9
    }
    const LeagueText rowBefore = game.session.roster.view.rows[4];

    scratchPlayer(game.session, 3);

    const GameState& state = game.session.game;
    const std::vector<LeagueText>& rosterRows = game.session.roster.view.rows;
    // Scratching entry 3 (row 3, Leif One) shows his roster row again, formatted from his slot.
    EXPECT_EQ(rosterRows[3],
              "21 Leif One              0      R  L   1  1  1  1  1  1  1  1  1  0  0   9"_lt);
    EXPECT_EQ(rosterRows[4], rowBefore);
    // The locker room keeps 12 rows; the scratched one turns blank instead of being removed.
    EXPECT_EQ(state.lockerRoom.rows.size(), 12u);
    EXPECT_EQ(state.lockerRoom.rows[3], " "_lt);
    // 11 dressed is flagged as too few.
    EXPECT_EQ(state.lockerRoom.dressed, (CountText{"11", true, "too few"}));
    EXPECT_EQ(state.roster.entries[3].number, 0);

    // The next player dressed takes the freed entry 3 instead of the next free entry after the
    // others.
    game.dress({12});
    EXPECT_EQ(state.roster.entries[3].number, game.proSlot(12).jerseyNumber);
    EXPECT_EQ(state.lockerRoom.rows[3].bytes().substr(0, 12), "44 Dave Four");
}

TEST(ScratchPlayer, takesHisNumberOutOfEveryLineAndTheStartingGoalie) {
    LakesideGame game;
    // With nothing else dressed, goalie 1 goes to entry 0 and goalie 30 to entry 1.
    game.dress({15, 16});  // goalies 1 and 30
    chooseSituation(game.session, 0);
    placeInLine(game.session, 0, 0);
    placeInLine(game.session, 1, 1);
    chooseSituation(game.session, 2);
    placeInLine(game.session, 0, 7);
    chooseStartingGoalie(game.session, game.prompt, 0);
    // The expected sheet clears only the places goalie 1 holds, sheet entries 0 and 37, and the
    // starting goalie. Sheet entries hold jersey numbers.
    LineSheet expected = game.session.game.sheet;
    expected.entries[0] = 0;
    expected.entries[37] = 0;
    expected.startingGoalie() = 0;

    scratchPlayer(game.session, 0);

    EXPECT_EQ(game.session.game.sheet.entries, expected.entries);
    // Goalie 30's place is kept.
    EXPECT_EQ(game.session.game.sheet.entries[1], 30);
}

TEST(ScratchPlayer, freesAPlayerWhoLeftTheRosterShownWithoutTouchingTheList) {
    LakesideGame game;
    game.dress({0, 1});
    showOrganisation(game.session, Farm);
    // Rows of the farm, which is shown while the pro player is scratched.
    const std::vector<LeagueText> farmRows = game.session.roster.view.rows;

    scratchPlayer(game.session, 0);

    // The farm list is left as it was, yet entry 0 is freed and the count drops to 1.
    EXPECT_EQ(game.session.roster.view.rows, farmRows);
    EXPECT_EQ(game.session.game.roster.entries[0].number, 0);
    EXPECT_EQ(game.session.game.lockerRoom.dressed, (CountText{"1", true, "too few"}));
}

TEST(ScratchPlayer, leavesTheRowOfAnotherPlayerWearingHisNumber) {
    LakesideGame game;
    game.dress({0, 1});
    // The slot keeps jersey 12 but now describes a different player.
    RosterSlot& newcomer = game.proSlot(1);  // 12 sent down, another 12 brought up
    // 8 characters and 13 NULs, 21 bytes in all.
    newcomer.playerName = LeagueText(std::string("Nils New") + std::string(13, '\0'));
    newcomer.ratings.fill(0);
    newcomer.positionHand = 0;
    newcomer.injStByte = 0;
    // Rebuilding the pro roster lists the newcomer's row 1, since he is not the dressed player.
    showRoster(game.session, LakesideGame::kTeam, Pro);
    const std::vector<LeagueText> rosterRows = game.session.roster.view.rows;

    scratchPlayer(game.session, 1);

    // Scratching the dressed 12 must not touch the newcomer's row, though both wear 12.
    EXPECT_EQ(game.session.roster.view.rows, rosterRows);
    EXPECT_EQ(game.session.game.roster.entries[1].number, 0);
}

TEST(ScratchPlayer, ofABlankRowOnlyRecounts) {
    LakesideGame game;
    game.dress({0, 1, 2});
    scratchPlayer(game.session, 1);
    const GameState before = game.session.game;
    const std::vector<LeagueText> rosterRows = game.session.roster.view.rows;
    // The counters are wiped so that the calls below must rebuild them to match the copy.
    game.session.game.lockerRoom.positions = {};

    scratchPlayer(game.session, 1);  // the freed entry
    scratchPlayer(game.session, 5);  // no such row
    scratchPlayer(game.session, -1);

    const GameState& after = game.session.game;
    EXPECT_EQ(after.lockerRoom.positions, before.lockerRoom.positions);
    // 2 stays the count after the first scratch: the calls below free nobody.
    EXPECT_EQ(after.roster.dressedCount, 2);
    EXPECT_EQ(after.lockerRoom.rows, before.lockerRoom.rows);
    EXPECT_EQ(after.sheet.entries, before.sheet.entries);
    EXPECT_EQ(game.session.roster.view.rows, rosterRows);
}

// setGamePosition returns true when it refuses, and lockerRoomSelection reports the entry's game
// position code, -1 for no row.
TEST(SetGamePosition, keepsGoaliesInGoalAndSkatersOutOfIt) {
    struct Case {
        const char* what;
        int row;  // 0 a centre, 1 a goalie, 2 a scratched centre's blank row
        // Codes index kPositions: 0 C, 1 L, 3 D, 4 G.
        int code;
        bool refused;
        Messages messages;
        int gamePosition;
    };
    const std::vector<Case> cases = {
        {"goalie to C", 1, 0, true, {"You can not use a goalie as a skater!"}, 4},
        {"skater to G", 0, 4, true, {"You can not change a skater to a goalie!"}, 0},
        {"centre to D", 0, 3, false, {}, 3},
        {"goalie stays G", 1, 4, false, {}, 4},
        {"blank row to L", 2, 1, false, {}, 1},
        {"blank row to G", 2, 4, true, {"You can not change a skater to a goalie!"}, 0},
        {"no row", -1, 4, false, {}, -1},
    };
    for (const Case& c : cases) {
        LakesideGame game;
        // Row 1 is a centre, scratched from entry 2, so row 2 of the locker room is blank.
        game.dress({0, 15, 1});
        scratchPlayer(game.session, 2);
        const auto countersBefore = game.session.game.lockerRoom.positions;

        EXPECT_EQ(setGamePosition(game.session, game.prompt, c.row,
                                  kPositions[static_cast<std::size_t>(c.code)]),
                  c.refused)
            << c.what;

        EXPECT_EQ(game.prompt.messages, c.messages) << c.what;
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            // What to do instead goes beneath the refusal.
            EXPECT_EQ(game.prompt.details.at(i),
                      c.messages[i] == "You can not use a goalie as a skater!"
                          ? "A goalie of the roster plays only in goal: his position stays G."
                          : "Only a goalie of the roster plays in goal: choose C, L, R or D for "
                            "a skater.")
                << c.what;
        }
        EXPECT_EQ(lockerRoomSelection(game.session, c.row), c.gamePosition) << c.what;
        // Only the accepted change of row 0 may move the position counters.
        if (c.row != 0 || c.refused) {
            EXPECT_EQ(game.session.game.lockerRoom.positions, countersBefore) << c.what;
        }
    }
}

TEST(SetGamePosition, movesACentreToTheDefenceCounter) {
    LakesideGame game;
    // Row 0 is a centre and row 9 is counted as a defenceman. Moving the centre leaves C at 0 and
    // D at 2.
    game.dress({0, 9});
    ASSERT_FALSE(setGamePosition(game.session, game.prompt, 0, Position::D));
    EXPECT_EQ(game.session.game.lockerRoom.positions[0], (CountText{"0", true, "too few"}));
    EXPECT_EQ(game.session.game.lockerRoom.positions[3], (CountText{"2", true, "too few"}));
}

}  // namespace
}  // namespace mur
