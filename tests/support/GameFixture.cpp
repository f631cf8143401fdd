/*
 * Builds the Lakeside game sessions that tests start from. The league's files are filled and
 * written before the session is built on its folder; the team directory is then loaded and kTeam
 * chosen, and the prompt is expected to stay silent. CompleteLakesideGame also dresses roster rows
 * 0 to 19 and fills the line places. It can copy that state into a session on another file system,
 * or write a simulator lines file into the league.
 */
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "demo/SimulatorLinesBuilder.h"
#include "league/TeamDirectory.h"
#include "lines/Dressing.h"
#include "roster/RosterLoad.h"
#include "session/SessionActions.h"

namespace mur::test {

namespace {
// This runs inside the member initializer, so the files exist before the session reads the folder.
const SmallLeague& filledLeague(SmallLeague& league) {
    league.fillLakeside();
    league.writeFiles();
    return league;
}
}  // namespace

void fillEveryLinePlace(LineSheet& sheet) {
    for (std::size_t i = 0; i < kLineSlots; ++i) {
        // Places holding kNoSlot stay empty; the others cycle through 11, 12 and 13 by index, so i
        // = 4 gets 12.
        if (sheet.entries[i] != kNoSlot) {
            sheet.entries[i] = static_cast<std::uint8_t>(11 + i % 3);
        }
    }
    sheet.startingGoalie() = 1;
}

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
    // The range includes `last`: dressRange(0, 19) dresses 20 rows.
    for (int row = first; row <= last; ++row) {
        dressPlayer(session, prompt, row);
    }
}

RosterSlot& LakesideGame::proSlot(int slot) {
    // at() throws std::out_of_range for a slot outside the record.
    return session.roster.record(kTeam, Pro).slots.at(static_cast<std::size_t>(slot));
}

CompleteLakesideGame::CompleteLakesideGame() {
    dressRange(0, 19);
    fillEveryLinePlace(session.game.sheet);
}

Session CompleteLakesideGame::sessionOn(FileSystem& fs) const {
    // Only the directory, the chosen team, the roster records and the game are copied; the rest of
    // the new session starts fresh on `fs`.
    Session copy(league.folder.path(), fs);
    copy.directory = session.directory;
    copy.chosenTeam = session.chosenTeam;
    copy.roster.records = session.roster.records;
    copy.game = session.game;
    return copy;
}

void CompleteLakesideGame::writeSimulatorLines() const {
    const std::uint8_t numbers[] = {24, 14, 47, 30, 1,  46, 45, 44, 43, 42,
                                    41, 33, 32, 31, 23, 22, 21, 13, 12, 11};
    const std::uint8_t positions[] = {1, 0, 3, 4, 4, 3, 3, 3, 3, 3, 3, 2, 2, 2, 1, 1, 1, 0, 0, 0};
    build::SimulatorRecord record;
    // The first kGameEntries of these paired numbers and positions go into the record.
    for (std::size_t i = 0; i < kGameEntries; ++i) {
        record.numbers[i] = numbers[i];
        record.positions[i] = positions[i];
    }
    record.slots.fill(41);
    record.startingGoalie = 30;
    league.folder.write("mur4.mur", build::SimulatorLinesBuilder(3).record(2, record).bytes());
}

std::vector<std::pair<int, Position>> CompleteLakesideGame::dressed() const {
    std::vector<std::pair<int, Position>> numbers;
    for (const GameEntry& entry : session.game.roster.entries) {
        // Entries numbered 0 are left out as undressed; the sort orders by number, then by
        // position.
        if (entry.number != 0) {
            numbers.emplace_back(entry.number, entry.gamePosition);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace mur::test
