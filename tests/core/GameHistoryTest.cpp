/*
 * Tests the game history: undo and redo of game changes, their names in the menu and status line,
 * and which changes they refuse or leave out. GameLook gathers everything an undo must restore,
 * namely the line file text, the roster, the sheet and both windows' rows, counters and screen
 * reader meanings; lookOf reads it from a session, so each test compares whole looks before and
 * after a step. The tests cover every kind of change, step order and the redo list, the depth
 * limit, the situation shown, changes that record nothing, a new history on team choice, moves
 * between pro and farm, players the pro roster no longer holds, and that undo and redo open no
 * file.
 */
#include <gtest/gtest.h>

#include <functional>

#include "league/TextFields.h"
#include "lines/Dressing.h"
#include "lines/GameHistory.h"
#include "lines/GameMoves.h"
#include "lines/LineEditor.h"
#include "lines/LineFile.h"
#include "lines/LineFileActions.h"
#include "lines/LineFill.h"
#include "lines/SituationCopy.h"
#include "roster/RosterDisplay.h"
#include "roster/Transfer.h"
#include "session/SessionActions.h"
#include "support/FaultyFileSystem.h"
#include "support/GameFixture.h"
#include "support/LeagueTextLiteral.h"
#include "support/TransferFixture.h"

namespace mur {
namespace {

using test::CompleteLakesideGame;

// Everything of the game that an undo must put back: the line file it would write, the data
// behind it and what both windows' lists and counters show, each row with what a screen reader
// says of it.
struct GameLook {
    std::string lineFile;
    GameRoster roster;
    LineSheet sheet;
    std::vector<LeagueText> lockerRoomRows;
    std::vector<RowMeaning> lockerRoomMeanings;
    CountText dressed;
    std::array<CountText, 5> positions;
    std::vector<LeagueText> rosterRows;
    std::vector<RowMeaning> rosterMeanings;
    // The defaulted comparison covers every field, so a difference anywhere fails the check.
    bool operator==(const GameLook&) const = default;
};

GameLook lookOf(const GameSession& session) {
    const GameState& game = session.game;
    // The line file text is generated from the game with a fixed team name, not read from disk.
    return {lineFileText("Lakeside"_lt, game.roster, game.sheet, session.roster.moves),
            game.roster,
            game.sheet,
            game.lockerRoom.rows,
            game.lockerRoom.meanings,
            game.lockerRoom.dressed,
            game.lockerRoom.positions,
            session.roster.view.rows,
            session.roster.view.meanings};
}

TEST(UndoGameChange, putsBackTheGameByteForByteAfterEachKindOfChange) {
    struct Case {
        std::function<void(CompleteLakesideGame&)> setUp;  // before the change
        std::function<void(CompleteLakesideGame&)> change;
        std::string name;
    };
    const auto nothing = [](CompleteLakesideGame&) {};
    // Yes to the confirmation that rebuild and copy ask before they change lines.
    const auto yes = [](CompleteLakesideGame& g) { g.prompt.answers = {true}; };
    const std::vector<Case> cases = {
        {[](CompleteLakesideGame& g) { scratchPlayer(g.session, 19); },
         [](CompleteLakesideGame& g) { dressPlayer(g.session, g.prompt, 20); }, "Dress Gary Third"},
        {nothing, [](CompleteLakesideGame& g) { scratchPlayer(g.session, 5); },
         "Scratch Leif Three"},
        {[](CompleteLakesideGame& g) {
             // Three rows are scratched first so that dressing all three is a real change.
             for (const int row : {17, 18, 19}) {
                 scratchPlayer(g.session, row);
             }
         },
         [](CompleteLakesideGame& g) {
             dressPlayers(g.session, g.prompt, {17, 18, 19});
         },
         "Dress 3 players"},
        {nothing,
         [](CompleteLakesideGame& g) {
             markLockerRoomRow(g.session, LockerRoomWindow::Main, 0);
             chooseGamePosition(g.session, g.prompt, LockerRoomWindow::Main, 3);
         },
         "Game position of Carl One"},
        {[](CompleteLakesideGame& g) { chooseSituation(g.session, 0); },
         [](CompleteLakesideGame& g) { placeInLine(g.session, 2, 0); }, "Place Carl Three"},
        {nothing, [](CompleteLakesideGame& g) { placeNumberInLine(g.session, g.prompt, 30, 15); },
         "Starting goalie Gary Second"},
        {[](CompleteLakesideGame& g) { chooseSituation(g.session, 2); },
         [](CompleteLakesideGame& g) { emptyLineBox(g.session, 4); },
         "Empty 5 on 4, Line 1, lower D"},
        {[](CompleteLakesideGame& g) { chooseSituation(g.session, 0); },
         [](CompleteLakesideGame& g) {
             dropOnLineBox(g.session, {DragSource::Kind::Box, 0}, 1);
         },
         "Move Carl One"},
        {[](CompleteLakesideGame& g) {
             // Four sheet entries are zeroed directly, outside the history, so the fill has gaps
             // to fill.
             for (std::size_t slot : {0u, 7u, 33u, 88u}) {
                 g.session.game.sheet.entries[slot] = 0;
             }
         },
         [](CompleteLakesideGame& g) { fillLines(g.session, LineScope::AllSituations); },
         "Fill lines (all situations)"},
        {yes,
         [](CompleteLakesideGame& g) {
             rebuildLines(g.session, g.prompt, LineScope::ShownSituation);
         },
         "Rebuild lines (5 on 5)"},
        {yes, [](CompleteLakesideGame& g) { copySituation(g.session, g.prompt, 0, 1); },
         "Copy 5 on 5 onto 4 on 4"},
        {[](CompleteLakesideGame& g) {
             // The file is written before the scratch and the emptied box, so Load Disk has both
             // to put back.
             ASSERT_TRUE(writeLineFile(g.session, g.prompt, CompleteLakesideGame::kTeam));
             scratchPlayer(g.session, 3);
             chooseSituation(g.session, 0);
             emptyLineBox(g.session, 0);
         },
         [](CompleteLakesideGame& g) { loadTeamLineFile(g.session, g.prompt); }, "Load Disk"},
        {[](CompleteLakesideGame& g) { g.writeSimulatorLines(); },
         [](CompleteLakesideGame& g) { takeOverSimulatorLines(g.session, g.prompt); }, "Load VKS2"},
    };
    for (const Case& c : cases) {
        CompleteLakesideGame game;
        c.setUp(game);
        // Taken after setUp, so the undo must return to the state just before the change, not to
        // the fixture's start.
        const GameLook before = lookOf(game.session);

        c.change(game);
        const GameLook after = lookOf(game.session);
        // A change that did nothing would let the undo check pass without undoing anything.
        ASSERT_NE(after, before) << c.name << " changed nothing";
        EXPECT_EQ(undoText(game.session), "Undo " + c.name);

        ASSERT_TRUE(undoGameChange(game.session)) << c.name;
        EXPECT_EQ(game.session.status.text, "Undid " + c.name);
        EXPECT_EQ(lookOf(game.session), before) << c.name;
        EXPECT_EQ(lookOf(game.session).lineFile, before.lineFile) << c.name;
        EXPECT_EQ(redoText(game.session), "Redo " + c.name);

        ASSERT_TRUE(redoGameChange(game.session)) << c.name;
        EXPECT_EQ(game.session.status.text, "Redid " + c.name);
        EXPECT_EQ(lookOf(game.session), after) << c.name;
        // After a redo the same step is offered for undo again.
        EXPECT_EQ(undoText(game.session), "Undo " + c.name);
    }
}

// A step's name is a sentence: the player's Windows-1252 name ("J\xF6rgen H\xE5kansson") enters
// it converted, so the menu and the status line read "Jörgen Håkansson", not bytes taken as
// UTF-8.
TEST(GameHistory, namesAStepWithThePlayersNameInUtf8) {
    test::LakesideGame game;
    // The name is followed by five NULs, and the step name is expected without them.
    game.proSlot(5).playerName =
        LeagueText(std::string("J\xF6rgen H\xE5kansson") + std::string(5, '\0'));
    // The expected UTF-8 bytes of the same name.
    const std::string name = "J\xC3\xB6rgen H\xC3\xA5kansson";

    game.dress({5});

    EXPECT_EQ(undoText(game.session), "Undo Dress " + name);
    ASSERT_TRUE(undoGameChange(game.session));
    EXPECT_EQ(game.session.status.text, "Undid Dress " + name);
    EXPECT_EQ(redoText(game.session), "Redo Dress " + name);
}

TEST(UndoGameChange, goesBackStepByStepAndANewChangeDropsTheRedoList) {
    CompleteLakesideGame game;
    chooseSituation(game.session, 0);
    const GameLook start = lookOf(game.session);
    emptyLineBox(game.session, 0);
    const GameLook emptied = lookOf(game.session);
    emptyLineBox(game.session, 1);

    ASSERT_TRUE(undoGameChange(game.session));
    EXPECT_EQ(lookOf(game.session), emptied);
    ASSERT_TRUE(undoGameChange(game.session));
    EXPECT_EQ(lookOf(game.session), start);
    // The box shows the name padded to its fixed width, so the undo redrew the boxes as well as
    // the sheet.
    EXPECT_EQ(game.session.game.lines.boxes[0], "Carl One             "_lt)
        << "the boxes are redrawn";

    // A new change after two undos clears the redo list, and the menu then shows "Redo" alone.
    emptyLineBox(game.session, 2);
    EXPECT_FALSE(canRedo(game.session));
    EXPECT_EQ(redoText(game.session), "Redo");
}

TEST(UndoGameChange, keepsTheNewestStepsOfALongEvening) {
    CompleteLakesideGame game;
    // The history is started here, so the count below includes only the placements.
    startGameHistory(game.session);
    chooseSituation(game.session, 0);
    ASSERT_EQ(game.session.game.sheet.entries[0], 11);
    // Carl Two (12) and Carl One (11) in turn: one step more than the history keeps.
    for (std::size_t i = 0; i <= GameHistory::kDepth; ++i) {
        placeInLine(game.session, static_cast<int>((i + 1) % 2), 0);
    }
    std::size_t undone = 0;
    while (undoGameChange(game.session)) {
        ++undone;
    }
    // kDepth + 1 steps were taken, but only kDepth can be undone; the state left is that after the
    // first placement, so entry 0 holds 12 rather than the original 11.
    EXPECT_EQ(undone, GameHistory::kDepth);
    EXPECT_EQ(game.session.game.sheet.entries[0], 12) << "the oldest step was let go";
}

// The Lines window shows the situation whose places an undo or redo changes, so that the
// manager sees what it did.
TEST(UndoGameChange, showsTheSituationWhosePlacesItChanges) {
    struct Case {
        const char* what;
        std::function<void(CompleteLakesideGame&)> change;
        int shownThen;  // while the step is undone and redone
        int shown;      // what the Lines window shows then
    };
    const std::vector<Case> cases = {
        {"an emptied box of 5 on 3",
         [](CompleteLakesideGame& g) {
             chooseSituation(g.session, 3);
             emptyLineBox(g.session, 0);
         },
         0, 3},
        {"a scratch out of every situation",
         [](CompleteLakesideGame& g) { scratchPlayer(g.session, 0); }, 4, 4},
        {"a change of game position, no place",
         [](CompleteLakesideGame& g) {
             markLockerRoomRow(g.session, LockerRoomWindow::Main, 0);
             chooseGamePosition(g.session, g.prompt, LockerRoomWindow::Main, 3);
         },
         5, 5},
        {"the starting goalie",
         [](CompleteLakesideGame& g) { placeNumberInLine(g.session, g.prompt, 30, kGoalieBox); }, 2,
         2},
    };
    for (const Case& c : cases) {
        CompleteLakesideGame game;
        c.change(game);
        // Each step is undone, then redone, starting each time from a different situation chosen
        // just before.
        for (bool (*take)(GameSession&) : {&undoGameChange, &redoGameChange}) {
            // Choosing shownThen first shows whether the step switches the window or leaves it
            // where it is.
            chooseSituation(game.session, c.shownThen);
            ASSERT_TRUE(take(game.session)) << c.what;
            // A copy of the view the step drew, compared below with the boxes drawn by choosing
            // that situation directly.
            const LinesView shown = game.session.game.lines;
            EXPECT_EQ(shown.currentSituation, c.shown) << c.what;
            chooseSituation(game.session, c.shown);
            EXPECT_EQ(shown.boxes, game.session.game.lines.boxes) << c.what << ": boxes drawn";
        }
    }
}

TEST(UndoGameChange, recordsNothingForWhatChangesNoGame) {
    CompleteLakesideGame game;
    // The count after setup; each action below is view-only or refused, so it must stay the same.
    const std::size_t steps = game.session.history.undoSteps.size();
    chooseSituation(game.session, 3);
    markLockerRoomRow(game.session, LockerRoomWindow::Lines, 4);
    dressPlayer(game.session, game.prompt, 21);                   // injured: refused
    chooseStartingGoalie(game.session, game.prompt, 0);           // a skater: refused
    placeNumberInLine(game.session, game.prompt, 1, kGoalieBox);  // the goalie already starting
    EXPECT_EQ(game.session.history.undoSteps.size(), steps);
}

TEST(UndoGameChange, aTeamChoiceStartsANewHistory) {
    CompleteLakesideGame game;
    ASSERT_TRUE(canUndo(game.session));
    // Answers yes to the discard question the team choice asks, so the choice goes through and the
    // history starts anew.
    game.prompt.discardAnswers = {true};

    chooseTeam(game.session, game.prompt, CompleteLakesideGame::kTeam);

    EXPECT_FALSE(canUndo(game.session));
    EXPECT_FALSE(undoGameChange(game.session));
    EXPECT_EQ(undoText(game.session), "Undo");
}

TEST(UndoGameChange, isNotOfferedRightAfterAMoveBetweenProAndFarm) {
    test::LakesideGame game;
    // Two rows are dressed so the look has something that a move might disturb.
    game.dress({0, 1});
    const GameLook dressed = lookOf(game.session);
    // Yes to the confirmation that moveToFarm asks.
    game.prompt.answers = {true};

    moveToFarm(game.session, game.prompt, 22);  // Zack Zero goes down
    ASSERT_EQ(game.session.roster.moves.entries.size(), 1u);

    EXPECT_FALSE(canUndo(game.session));
    // The menu text says why undo is not offered, instead of the bare "Undo".
    EXPECT_EQ(undoText(game.session),
              "Undo: a move between pro and farm stays in the league files");
    EXPECT_FALSE(undoGameChange(game.session));
    // The failed undo leaves the roster as it was after the move.
    EXPECT_EQ(lookOf(game.session).roster, dressed.roster);

    // A change made after the move is recorded again; undoing it returns the roster to the dressed
    // state while the move stays in the league files.
    dressPlayer(game.session, game.prompt, 2);
    EXPECT_EQ(undoText(game.session), "Undo Dress Carl Three");
    ASSERT_TRUE(undoGameChange(game.session));
    EXPECT_EQ(lookOf(game.session).roster, dressed.roster);
    EXPECT_EQ(game.session.roster.moves.entries.size(), 1u) << "the move stays";
}

// A step taken before a dressed player was sent to the farm still holds him, though the pro
// roster no longer has his number: putting it back leaves him out as a rebuild does, and says
// so in the status line rather than in a message box.
TEST(UndoGameChange, leavesOutAPlayerWhomTheProRosterNoLongerHolds) {
    struct Step {
        bool (*take)(GameSession&);
        std::string status;
        int dressed;
    };
    struct Case {
        std::string name;
        std::function<void(CompleteLakesideGame&)> afterTheMove;
        std::vector<Step> steps;
    };
    // The rebuild's message, expected at the end of the status line and never in a message box.
    const std::string gone = "Error in roster. Number 11 does not exist!";
    const std::vector<Case> cases = {
        {"scratched and dressed again",
         [](CompleteLakesideGame& g) {
             scratchPlayer(g.session, 5);
             dressPlayer(g.session, g.prompt, 5);  // the rebuild tells that 11 is gone
         },
         {{&undoGameChange, "Undid Dress Leif Three. " + gone, 18},
          {&undoGameChange, "Undid Scratch Leif Three. " + gone, 19},
          {&redoGameChange, "Redid Scratch Leif Three", 18},
          {&redoGameChange, "Redid Dress Leif Three", 19}}},
        {"scratched",
         [](CompleteLakesideGame& g) { scratchPlayer(g.session, 5); },
         {{&undoGameChange, "Undid Scratch Leif Three. " + gone, 19},
          {&redoGameChange, "Redid Scratch Leif Three. " + gone, 18}}},
    };
    for (const Case& c : cases) {
        CompleteLakesideGame game;
        // Yes to the move's confirmation; the player in entry 0 leaves the pro roster.
        game.prompt.answers = {true};
        moveToFarm(game.session, game.prompt, 0);  // Carl One (11), dressed in entry 0
        c.afterTheMove(game);
        // The message count before the steps, so any message box they opened would show.
        const std::size_t told = game.prompt.messages.size();
        for (const Step& step : c.steps) {
            ASSERT_TRUE(step.take(game.session)) << c.name << ": " << step.status;
            const GameState& state = game.session.game;
            EXPECT_EQ(game.session.status.text, step.status) << c.name;
            // Entry 0 stays empty (number 0, blank row) after every step, since the player it
            // recorded is no longer on the pro roster.
            EXPECT_EQ(state.roster.entries[0].number, 0) << c.name << ": " << step.status;
            EXPECT_EQ(state.lockerRoom.rows.at(0), " "_lt) << c.name << ": " << step.status;
            // The dressed count goes between 18 and 19 as the scratch and dress are undone and
            // redone, leaving out only the player who left.
            EXPECT_EQ(state.roster.dressedCount, step.dressed) << c.name << ": " << step.status;
            EXPECT_EQ(state.lockerRoom.dressed.text, std::to_string(step.dressed)) << c.name;
            EXPECT_EQ(game.prompt.messages.size(), told) << c.name << ": no message box";
        }
    }
}

// Northfield's Lee Wing (#10) dressed with two others and sent down, and Wren Up, who wore 10
// on the farm, brought up as 10: a step taken before the move names Lee Wing under 10, and
// putting it back must not dress Wren Up, whom the manager never dressed. The status line
// names who was left out; redoing and undoing again never brings Wren Up in.
TEST(UndoGameChange, keepsADressedEntryOnlyForThePlayerTheStepRecorded) {
    test::NorthfieldTransfer t;
    // A farm player already wears 10 there, so the pro player sent down cannot keep 10 on the
    // farm.
    t.league->farm.player(0, 2, test::skater("Wren Up", 10));
    t.open();
    Session& session = *t.session;
    dressPlayers(session, t.prompt, {0, 1, 2});  // Alan Centre 9, Lee Wing 10, Ray Right 8
    scratchPlayer(session, 2);
    // Two yes answers, one for each move, and a pick of 40 for the new farm number.
    t.prompt.answers = {true, true};
    t.prompt.picks = {40};
    sendDown(session, t.prompt, 1);  // the farm's 10 is Wren Up's: Lee Wing wears 40 there
    bringUp(session, t.prompt, 2);   // Wren Up keeps 10, free in the pro now
    ASSERT_EQ(session.roster.moves.entries.size(), 2u);
    ASSERT_EQ(textBeforeNul(t.slot(Pro, 24).playerName), "Wren Up"_lt);
    ASSERT_EQ(t.slot(Pro, 24).jerseyNumber, 10);
    // The pro organisation is shown again before the next dress.
    showOrganisation(session, Pro);
    dressPlayer(session, t.prompt, 4);  // Gus Goal
    t.prompt.messages.clear();

    // Any dressed entry with number 10 would mean the player brought up was dressed in the place
    // of the one sent down.
    const auto wrenDressed = [&session] {
        const auto& entries = session.game.roster.entries;
        return std::any_of(entries.begin(), entries.end(),
                           [](const GameEntry& e) { return e.number == 10; });
    };
    const std::string leeLeftOut =
        "Lee Wing no longer wears number 10 in the pro roster of Northfield: it is Wren Up's now.";
    struct Step {
        bool (*take)(GameSession&);
        std::string status;
        int dressed;
    };
    // Only the scratch step, taken before the moves, recorded the player sent down under 10, so
    // only its undo names who was left out; the other steps restore their counts without him.
    const std::vector<Step> steps = {
        {&undoGameChange, "Undid Dress Gus Goal", 1},
        {&undoGameChange, "Undid Scratch Ray Right. " + leeLeftOut, 2},
        {&undoGameChange, "Undid Dress 3 players", 0},
        {&redoGameChange, "Redid Dress 3 players", 2},
        {&redoGameChange, "Redid Scratch Ray Right", 1},
        {&redoGameChange, "Redid Dress Gus Goal", 2},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(step.take(session)) << step.status;
        EXPECT_EQ(session.status.text, step.status);
        EXPECT_FALSE(wrenDressed()) << step.status;
        EXPECT_EQ(session.game.roster.dressedCount, step.dressed) << step.status;
        // Row 24 still shows the player brought up, so he is on the roster but never dressed.
        EXPECT_NE(session.roster.view.rows.at(24), " "_lt) << step.status << ": Wren Up's row";
    }
    // A later dress builds the entries by number and still does not bring in number 10, and it
    // opens no message box.
    dressPlayer(session, t.prompt, 3);  // Dan Back: a later Dress rebuilds by number
    EXPECT_FALSE(wrenDressed());
    EXPECT_TRUE(t.prompt.messages.empty());
}

TEST(UndoGameChange, neverTouchesAFile) {
    CompleteLakesideGame game;
    test::FaultyFileSystem fs;
    Session session = game.sessionOn(fs);
    startGameHistory(session);
    emptyLineBox(session, 0);
    // The log is cleared after setup, so only what undo and redo do is checked.
    fs.log.clear();

    ASSERT_TRUE(undoGameChange(session));
    ASSERT_TRUE(redoGameChange(session));

    EXPECT_TRUE(fs.log.empty());
}

}  // namespace
}  // namespace mur
