#pragma once

#include <initializer_list>

#include "league/Session.h"
#include "support/LeagueFixture.h"
#include "support/RecordingPrompt.h"

namespace mur::test {

// The small league with Lakeside's full pro roster (fillFullProRoster), Lakeside chosen and
// its pro roster listed.
struct LakesideGame {
    static constexpr int kTeam = 1;

    LakesideGame();

    // Marks each roster row in turn and presses "Dress".
    void dress(std::initializer_list<int> rosterRows);
    // Dresses roster rows first..last.
    void dressRange(int first, int last);
    RosterSlot& proSlot(int slot);

    SmallLeague league;
    Session session;
    RecordingPrompt prompt;
};

}  // namespace mur::test
