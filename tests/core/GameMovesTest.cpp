#include "lines/GameMoves.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lines/GameHistory.h"
#include "lines/LineCheck.h"
#include "lines/LockerRoom.h"
#include "support/GameFixture.h"
#include "support/LeagueTextLiteral.h"

namespace mur {
namespace {

using test::CompleteLakesideGame;

bool names(const LineSheet& sheet, std::uint8_t number) {
    return std::find(sheet.entries.begin(), sheet.entries.end(), number) != sheet.entries.end();
}

// A dressed player sent to the farm is no longer on the team: he leaves the game roster, every
// line place and the starting goalie at once, as a rebuild leaves him out, and the status line
// says so. No message box, and no undo step: the move itself stays.
TEST(SendDown, takesADressedPlayerOutOfTheGameAndEveryLinePlace) {
    CompleteLakesideGame game;
    Session& session = game.session;
    session.game.sheet.entries[lineSlot(0, 0, 0)] = 1;  // Gary First at C too
    session.game.sheet.entries[lineSlot(5, 2, 2)] = 1;
    const auto steps = session.history.undoSteps.size();
    game.prompt.answers = {true};

    sendDown(session, game.prompt, 15);  // Gary First, #1, starting goalie

    ASSERT_EQ(session.roster.moves.entries.size(), 1u);
    const GameState& after = session.game;
    EXPECT_EQ(session.status.text,
              "Gary First moved to the farm as #1. Gary First left the game: sent to the farm");
    EXPECT_TRUE(game.prompt.messages.empty());
    EXPECT_FALSE(std::any_of(after.roster.entries.begin(), after.roster.entries.end(),
                             [](const GameEntry& e) { return e.number == 1; }));
    EXPECT_FALSE(names(after.sheet, 1));
    EXPECT_EQ(after.sheet.startingGoalie(), 0);
    EXPECT_EQ(after.roster.dressedCount, 19);
    EXPECT_EQ(after.lockerRoom.dressed.text, "19");
    EXPECT_EQ(after.lockerRoom.rows.at(15), " "_lt);
    EXPECT_EQ(after.roster.count(Position::G), 1);
    EXPECT_EQ(session.history.undoSteps.size(), steps);
    EXPECT_FALSE(canUndo(session));
    const auto refusal = lineFileRefusal(after.roster, after.sheet, chosenProRoster(session));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->refusal, "Error in lines. Did not write to file");
    EXPECT_EQ(refusal->text, "5 on 5, Line 1, C is empty");
}

// Only a dressed player leaves the game, and a move that does not happen changes nothing.
TEST(SendDown, leavesTheGameAsItWasWhenNoDressedPlayerGoes) {
    struct Case {
        std::string what;
        int row;
        bool yes;
        std::string status;
    };
    const std::vector<Case> cases = {
        {"an undressed player", 20, true, "Gary Third moved to the farm as #35"},
        {"No to the question", 15, false, ""},
        {"an empty row", 24, true, ""},
    };
    for (const Case& c : cases) {
        CompleteLakesideGame game;
        const GameState before = game.session.game;
        const std::string status = game.session.status.text;
        game.prompt.answers = {c.yes};
        sendDown(game.session, game.prompt, c.row);
        EXPECT_EQ(game.session.game.roster, before.roster) << c.what;
        EXPECT_EQ(game.session.game.sheet, before.sheet) << c.what;
        EXPECT_EQ(game.session.game.lockerRoom.rows, before.lockerRoom.rows) << c.what;
        EXPECT_EQ(game.session.status.text, c.status.empty() ? status : c.status) << c.what;
    }
}

}  // namespace
}  // namespace mur
