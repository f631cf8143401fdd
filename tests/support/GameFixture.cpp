#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include "league/TeamDirectory.h"
#include "lines/Dressing.h"
#include "roster/RosterLoad.h"

namespace mur::test {

namespace {
const SmallLeague& filledLeague(SmallLeague& league) {
    league.fillLakeside();
    league.writeFiles();
    return league;
}
}  // namespace

LakesideGame::LakesideGame() : session(filledLeague(league).folder.path()) {
    EXPECT_TRUE(loadTeamDirectory(session, prompt));
    chooseTeam(session, prompt, kTeam);
    EXPECT_TRUE(prompt.messages.empty());
}

void LakesideGame::dress(std::initializer_list<int> rosterRows) {
    for (int row : rosterRows) {
        dressPlayer(session, prompt, row);
    }
}

void LakesideGame::dressRange(int first, int last) {
    for (int row = first; row <= last; ++row) {
        dressPlayer(session, prompt, row);
    }
}

RosterSlot& LakesideGame::proSlot(int slot) {
    return session.roster.record(kTeam, Pro).slots.at(static_cast<std::size_t>(slot));
}

}  // namespace mur::test
