/*
 * Tests the action status line and the hints derived from the team picker: tellStatus stamps a
 * result with the time of day, noteStatus appends a note, and hintStatus replaces the whole line
 * until it is cleared or an action is told. The team-choice and edit-lines tests open a small
 * league on disk through a recording prompt, so they can check the messages a refused action
 * shows.
 */
#include "league/ActionStatus.h"

#include <gtest/gtest.h>

#include <cctype>

#include "league/TeamChoice.h"
#include "league/UserPrompt.h"
#include "session/Session.h"
#include "session/SessionActions.h"
#include "support/LeagueFixture.h"
#include "support/RecordingPrompt.h"

namespace mur {
namespace {

// True only for "HH:MM:SS" with hours below 24, minutes below 60 and seconds below 61. Comparing
// two-digit strings orders them as numbers, so "23:59:60" passes and "24:00:00" fails.
bool isTimeOfDay(const std::string& time) {
    if (time.size() != 8 || time[2] != ':' || time[5] != ':') {
        return false;
    }
    for (const std::size_t digit : {0u, 1u, 3u, 4u, 6u, 7u}) {
        if (std::isdigit(static_cast<unsigned char>(time[digit])) == 0) {
            return false;
        }
    }
    return time.substr(0, 2) < "24" && time.substr(3, 2) < "60" && time.substr(6, 2) < "61";
}

TEST(ActionStatus, isEmptyUntilAnActionTellsItsResultWithTheTimeFirst) {
    ActionStatus status;
    // No action has been told yet, so the line is empty, not a bare time.
    EXPECT_EQ(status.line(), "");

    tellStatus(status, "Wrote Northfield.lns in /league");
    EXPECT_EQ(status.text, "Wrote Northfield.lns in /league");
    EXPECT_TRUE(isTimeOfDay(status.time)) << status.time;
    // The time comes first, then two spaces, then the text.
    EXPECT_EQ(status.line(), status.time + "  Wrote Northfield.lns in /league");

    tellStatus(status, "No player moved");
    EXPECT_EQ(status.line(), status.time + "  No player moved");
}

TEST(ActionStatus, saysANoteAfterItsTextAndAHintInPlaceOfTheLine) {
    ActionStatus status;
    noteStatus(status, "Lakeside.lns of 12 Dec, 20:14");
    EXPECT_TRUE(isTimeOfDay(status.time)) << status.time;
    EXPECT_EQ(status.line(), status.time + "  Lakeside.lns of 12 Dec, 20:14");

    tellStatus(status, "No player moved");
    // A tell drops the note that stood after the previous text.
    EXPECT_EQ(status.line(), status.time + "  No player moved") << "a new action ends the note";
    noteStatus(status, "Lakeside.lns of 12 Dec, 20:14");
    // A note told after an action follows its text after "; ".
    EXPECT_EQ(status.line(), status.time + "  No player moved; Lakeside.lns of 12 Dec, 20:14");

    hintStatus(status, "Press Enter to choose Riverton");
    EXPECT_EQ(status.line(), "Press Enter to choose Riverton");
    hintStatus(status, "");
    // An empty hint gives back the line that the hint hid.
    EXPECT_EQ(status.line(), status.time + "  No player moved; Lakeside.lns of 12 Dec, 20:14");
    hintStatus(status, "Press Enter to choose Riverton");
    tellStatus(status, "Wrote Lakeside.lns in /league");
    // A tell ends a pending hint as well as showing its own text.
    EXPECT_EQ(status.line(), status.time + "  Wrote Lakeside.lns in /league");
}

TEST(TeamChoiceHint, namesTheTeamBrowsedToUnlessItIsChosenOrNoTeam) {
    test::SmallLeague league;
    league.writeFiles();
    Session session(league.folder.path());
    test::RecordingPrompt prompt;
    ASSERT_TRUE(openLeague(session, prompt));
    struct Case {
        int browsed;
        int chosen;
        std::string hint;
    };
    const Case cases[] = {
        {2, -1, "Press Enter to choose Riverton"},
        {0, 1, "Press Enter to choose Northfield"},
        {1, 1, ""},   // the team chosen already
        {-1, 1, ""},  // the browsing ended
        {3, 1, ""},   // beyond the league's teams
    };
    // Each case is checked twice: once as the pure hint, and once through browseTeam into the
    // session's status. No action has been told, so the line equals the hint alone.
    for (const Case& c : cases) {
        EXPECT_EQ(teamChoiceHint(session.directory, c.browsed, c.chosen), c.hint) << c.browsed;
        browseTeam(session.status, session.directory, c.browsed, c.chosen);
        EXPECT_EQ(session.status.line(), c.hint) << "the status is empty before any action";
    }
}

TEST(MayEditLines, asksForATeamUntilOneIsChosen) {
    test::SmallLeague league;
    league.writeFiles();
    Session session(league.folder.path());
    test::RecordingPrompt prompt;
    ASSERT_TRUE(openLeague(session, prompt));

    EXPECT_FALSE(mayEditLines(session, prompt));
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"Please choose a club"});
    EXPECT_EQ(prompt.details, std::vector<std::string>{"Choose a team in \"Team name\" first, "
                                                       "then press \"Edit Lines\" again."});

    // Only one message is expected in total, so a permitted edit asks nothing more.
    chooseTeam(session, prompt, 2);
    EXPECT_TRUE(mayEditLines(session, prompt));
    EXPECT_EQ(prompt.messages.size(), 1u);
}

}  // namespace
}  // namespace mur
