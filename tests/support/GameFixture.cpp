#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "league/TeamDirectory.h"
#include "lines/Dressing.h"
#include "roster/RosterLoad.h"
#include "session/SessionActions.h"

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

CompleteLakesideGame::CompleteLakesideGame() {
    dressRange(0, 19);
    for (std::size_t i = 0; i < kLineSlots; ++i) {
        if (session.game.sheet.entries[i] != kNoSlot) {
            session.game.sheet.entries[i] = static_cast<std::uint8_t>(11 + i % 3);
        }
    }
    session.game.sheet.startingGoalie() = 1;
}

Session CompleteLakesideGame::sessionOn(FileSystem& fs) const {
    Session copy(league.folder.path(), fs);
    copy.directory = session.directory;
    copy.chosenTeam = session.chosenTeam;
    copy.game = session.game;
    return copy;
}

std::vector<std::pair<int, Position>> CompleteLakesideGame::dressed() const {
    std::vector<std::pair<int, Position>> numbers;
    for (const GameEntry& entry : session.game.roster.entries) {
        if (entry.number != 0) {
            numbers.emplace_back(entry.number, entry.gamePosition);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace mur::test
