#include "league/ActionStatus.h"

#include <gtest/gtest.h>

#include <cctype>

#include "league/UserPrompt.h"
#include "session/Session.h"
#include "session/SessionActions.h"
#include "support/LeagueFixture.h"
#include "support/RecordingPrompt.h"

namespace mur {
namespace {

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
    EXPECT_EQ(status.line(), "");

    tellStatus(status, "Wrote Northfield.lns in /league");
    EXPECT_EQ(status.text, "Wrote Northfield.lns in /league");
    EXPECT_TRUE(isTimeOfDay(status.time)) << status.time;
    EXPECT_EQ(status.line(), status.time + "  Wrote Northfield.lns in /league");

    tellStatus(status, "No player moved");
    EXPECT_EQ(status.line(), status.time + "  No player moved");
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

    chooseTeam(session, prompt, 2);
    EXPECT_TRUE(mayEditLines(session, prompt));
    EXPECT_EQ(prompt.messages.size(), 1u);
}

}  // namespace
}  // namespace mur
