#pragma once

#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

#include "session/Session.h"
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

// Fills every line place of `sheet` with the centres 11..13 and starts goalie 1: with rows 0..19
// of fillFullProRoster dressed, a sheet whose line file can be written.
void fillEveryLinePlace(LineSheet& sheet);

// Lakeside with 20 players dressed (4 C, 4 L, 3 R, 7 D, 2 G) and every line place filled:
// a game whose line file can be written (fillEveryLinePlace).
struct CompleteLakesideGame : LakesideGame {
    CompleteLakesideGame();
    std::filesystem::path lineFile() const { return league.folder / "Lakeside.lns"; }
    // A session of the same league and game whose files go through `fs`.
    Session sessionOn(FileSystem& fs) const;
    // Writes a simulator lines file whose Lakeside record dresses the same twenty players in
    // the opposite order, with every place held by Dave One (41) and Gary Second (30) starting.
    void writeSimulatorLines() const;
    // The dressed entries' numbers and game positions, in order of number.
    std::vector<std::pair<int, Position>> dressed() const;
};

}  // namespace mur::test
