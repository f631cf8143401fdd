/*
 * Tests that each session action run through act tells the session's listeners exactly once, with
 * a Changes set naming only the parts the windows must draw again: Roster, Game, Lines, Status or
 * Statistics. Heard subscribes a recorder to session.listeners, and a case subscribes it only
 * after its setup has run, so it records only the action's own notification. Other tests cover a
 * change declared to act explicitly, act nested inside act, and listeners that stay with a
 * replaced session but not with a copy. PrintTo lets gtest print a Changes value by its flag
 * names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "league/TeamChoice.h"
#include "lines/Dressing.h"
#include "lines/GameHistory.h"
#include "lines/GameMoves.h"
#include "lines/LineEditor.h"
#include "lines/LineFileActions.h"
#include "lines/LineFill.h"
#include "lines/LineKeyboard.h"
#include "roster/RosterDisplay.h"
#include "session/SessionActions.h"
#include "session/SessionChanges.h"
#include "stats/StatsReport.h"
#include "support/GameFixture.h"
#include "support/StatsFixture.h"

namespace mur {

// "Roster|Game" in a failure's message.
void PrintTo(const Changes& changes, std::ostream* out) {
    // Starts empty so the first name has no "|" before it; after a name is printed it becomes "|".
    // For example, Roster|Lines prints {Roster|Lines}, and an empty set prints {}.
    const char* separator = "";
    *out << '{';
    // This list fixes the printed order, whatever order the flags were combined in.
    for (const auto& [change, name] :
         {std::pair{Change::Roster, "Roster"}, std::pair{Change::Game, "Game"},
          std::pair{Change::Lines, "Lines"}, std::pair{Change::Status, "Status"},
          std::pair{Change::Statistics, "Statistics"}}) {
        if (changes.has(change)) {
            *out << separator << name;
            separator = "|";
        }
    }
    *out << '}';
}

namespace {

using test::CompleteLakesideGame;
using test::LakesideGame;

// Every change the session's listeners heard, in order.
struct Heard {
    // told is declared before subscription, so the vector exists when the lambda is registered,
    // and the subscription is destroyed first, removing the listener before told goes.
    explicit Heard(Session& session)
        : subscription(session.listeners.listen([this](Changes c) { told.push_back(c); })) {}
    std::vector<Changes> told;
    // The listener stays registered while this handle lives; the last test shows that resetting a
    // handle stops its delivery.
    ChangeListeners::Subscription subscription;
};

// What each kind of thing the manager does tells the windows, once: the parts of what they
// draw that it changed, and only those.
TEST(SessionChanges, eachActionTellsThePartsItChanged) {
    struct Case {
        const char* what;
        std::function<void(LakesideGame&)> before;  // the game as the action finds it
        std::function<void(LakesideGame&)> action;
        // The one notification expected; an empty set means the listeners must not be called at
        // all.
        Changes changes;
    };
    const auto nothing = [](LakesideGame&) {};
    // Dresses roster rows 0 and 1, so locker-room actions find players to mark and scratch.
    const auto dressTwo = [](LakesideGame& g) { g.dress({0, 1}); };
    const auto withStatistics = [](LakesideGame& g) {
        // Writes a statistics file with tiedTeam(2) into the league folder, which choosing a
        // statistics team then reads.
        g.league.folder.write("mur3.mur", test::tiedTeam(2).bytes());
    };
    const auto chooseStatisticsTeam = [](LakesideGame& g) {
        showTeamStatistics(g.session, g.session.stats, g.prompt, LakesideGame::kTeam);
    };
    // Leaves the statistics window already showing the team, for actions that change what is
    // shown.
    const auto statisticsShown = [&](LakesideGame& g) {
        withStatistics(g);
        chooseStatisticsTeam(g);
    };
    const std::vector<Case> cases = {
        {"marking roster rows", nothing,
         [](LakesideGame& g) {
             markRosterRows(g.session, {0, 2});
         },
         Change::Roster},
        {"showing the farm", nothing, [](LakesideGame& g) { showOrganisation(g.session, Farm); },
         Change::Roster},
        {"dressing marked players", nothing,
         [](LakesideGame& g) {
             dressPlayers(g.session, g.prompt, {0, 1});
         },
         Change::Roster | Change::Game},
        {"dressing with nobody marked", nothing,
         [](LakesideGame& g) { dressPlayers(g.session, g.prompt, {}); }, Changes()},
        {"marking a locker room row", dressTwo,
         [](LakesideGame& g) { markLockerRoomRow(g.session, LockerRoomWindow::Main, 1); },
         Change::Game},
        {"scratching the marked player", dressTwo,
         [](LakesideGame& g) { scratchPlayer(g.session, 0); }, Change::Roster | Change::Game},
        {"choosing a situation", nothing, [](LakesideGame& g) { chooseSituation(g.session, 3); },
         Change::Lines},
        {"placing the marked player in a line",
         [](LakesideGame& g) {
             g.dress({0, 1});
             // Setup runs before Heard subscribes, so this mark's own notification is not
             // recorded.
             markLockerRoomRow(g.session, LockerRoomWindow::Lines, 0);
         },
         [](LakesideGame& g) { placeInLine(g.session, 0, 0); }, Change::Lines},
        {"typing a digit into a box", dressTwo,
         [](LakesideGame& g) { typeLineDigit(g.session, g.prompt, 0, 4, 0); }, Change::Lines},
        {"undoing a dress", dressTwo, [](LakesideGame& g) { undoGameChange(g.session); },
         Change::Roster | Change::Game | Change::Lines | Change::Status},
        {"sending a player down", nothing,
         [](LakesideGame& g) {
             // Both steps run in one act, so the mark and the send-down reach the listeners as a
             // single Roster notification.
             markRosterRows(g.session, {24});
             sendDown(g.session, g.prompt, 24);
         },
         Change::Roster},
        {"browsing another team", nothing,
         [](LakesideGame& g) {
             browseTeam(g.session.status, g.session.directory, 2, g.session.chosenTeam);
         },
         Change::Status},
        {"choosing a team in the statistics window", withStatistics, chooseStatisticsTeam,
         Change::Statistics},
        {"choosing the statistics' team again, which reads the file again", statisticsShown,
         chooseStatisticsTeam, Change::Statistics},
        {"ordering the statistics by another column", statisticsShown,
         [](LakesideGame& g) { chooseStatisticsSort(g.session, g.session.stats, 2); },
         Change::Statistics},
    };
    // Each case builds a fresh LakesideGame, so nothing one case does can leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LakesideGame game;
        c.before(game);
        const Heard heard(game.session);
        act(game.session, [&] { c.action(game); });
        // Expects no call for an empty set rather than a call carrying an empty Changes; otherwise
        // exactly one call with exactly the case's flags.
        EXPECT_EQ(heard.told,
                  c.changes.empty() ? std::vector<Changes>{} : std::vector<Changes>{c.changes});
    }
}

TEST(SessionChanges, writingTheLineFileTellsTheSavedGameAndTheStatus) {
    CompleteLakesideGame game;
    const Heard heard(game.session);
    act(game.session, [&] { writeTeamLineFile(game.session, game.prompt); });
    // A reported message would mean the write went wrong, so the test stops there instead of
    // checking the notification.
    ASSERT_TRUE(game.prompt.messages.empty());
    EXPECT_EQ(heard.told, std::vector<Changes>{Change::Lines | Change::Status});
}

// A widget the manager changed is drawn again from the session, even when the session kept
// what it had: a list's marks the core refused go back to its own.
TEST(SessionChanges, thePartsTheManagerTouchedAreToldEvenWhenUnchanged) {
    LakesideGame game;
    const Heard heard(game.session);
    // The explicit Change::Game is told even though row 5 does not exist and the marks stay as
    // they were.
    act(game.session, Change::Game, [&] {
        markLockerRoomRow(game.session, LockerRoomWindow::Main, 5);  // no such row
    });
    // An act that changes nothing adds no notification, so told holds only the one from the first
    // act.
    act(game.session, [] {});
    EXPECT_EQ(heard.told, std::vector<Changes>{Change::Game});
}

TEST(SessionChanges, anActionRunInsideAnotherIsToldWithItOnce) {
    LakesideGame game;
    const Heard heard(game.session);
    // The inner act does not notify on its own: its Lines joins the outer Roster in one
    // notification when the outer act ends.
    act(game.session, [&] {
        act(game.session, [&] { chooseSituation(game.session, 2); });
        markRosterRows(game.session, {3});
    });
    EXPECT_EQ(heard.told, std::vector<Changes>{Change::Roster | Change::Lines});
}

TEST(SessionChanges, listenersStayWithTheSessionAndLeaveWithTheirSubscription) {
    LakesideGame game;
    std::vector<Changes> heardByFirst;
    auto first = game.session.listeners.listen([&](Changes c) { heardByFirst.push_back(c); });
    const Heard second(game.session);
    // Another league's session takes the place of this one, as opening a league does.
    game.session = Session(game.league.folder.path());
    act(game.session, [&] { chooseSituation(game.session, 1); });
    // After this only second is still registered: heardByFirst ends with one entry and second.told
    // with two.
    first.reset();
    act(game.session, [&] { chooseSituation(game.session, 2); });
    EXPECT_EQ(heardByFirst, std::vector<Changes>{Change::Lines});
    EXPECT_EQ(second.told, (std::vector<Changes>{Change::Lines, Change::Lines}));
    // A copy of the session is no window's.
    Session copy = game.session;
    // Copying a session does not take its listeners along, so an action on the copy leaves
    // second.told at two.
    act(copy, [&] { chooseSituation(copy, 4); });
    EXPECT_EQ(second.told.size(), 2U);
}

}  // namespace
}  // namespace mur
