#include "lines/LockerRoom.h"

#include "league/Session.h"

namespace mur {

namespace {
// Places that do not exist: the fifth place of "4 on 4" and "4 on 5" lines, the fourth and
// fifth of "3 on 5" lines.
constexpr std::array<std::size_t, 12> kNoSlotIndexes = {19, 24, 29, 64, 69, 74,
                                                        78, 79, 83, 84, 88, 89};
}  // namespace

void clearGame(Session& session) {
    GameState& game = session.game;
    game.roster = GameRoster{};
    game.sheet = LineSheet{};
    for (std::size_t i : kNoSlotIndexes) {
        game.sheet.entries[i] = kNoSlot;
    }
    game.lockerRoom = LockerRoomView{};
    game.lines.boxes = {};
    game.lines.goalie.clear();
    RosterView& roster = session.roster.view;
    roster.playerCount.clear();
    roster.rows.clear();
    ++roster.listVersion;
}

}  // namespace mur
