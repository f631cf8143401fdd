#include "lines/GameMoves.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "league/ActionStatus.h"
#include "league/TextFields.h"
#include "lines/GameHistory.h"
#include "lines/GameSession.h"
#include "lines/LockerRoom.h"
#include "roster/Transfer.h"

namespace mur {

namespace {

// The player of the marked row of `organisation`'s roster of the chosen team, as a move would
// take him; nothing when there is none.
std::optional<RosterSlot> markedPlayer(const GameSession& session, Organisation organisation,
                                       int markedRow) {
    if (!session.directory.isTeam(session.chosenTeam) || markedRow < 0 ||
        markedRow >= static_cast<int>(league::kRosterSlots)) {
        return std::nullopt;
    }
    return session.roster.record(session.chosenTeam, organisation)
        .slots[static_cast<std::size_t>(markedRow)];
}

bool isDressed(const GameRoster& roster, const std::string& playerName) {
    return std::any_of(roster.entries.begin(), roster.entries.end(), [&](const GameEntry& e) {
        return e.number != 0 && e.playerName == playerName;
    });
}

// After `player` went down: the rebuild leaves him out, since the pro roster no longer holds
// him, and his number leaves every line place and the starting goalie, so that no line names a
// player who is not on the team. Returns what the status line adds.
std::string leaveGame(GameSession& session, const std::string& playerName) {
    std::string told;
    for (const LeftOut& player : rebuildLockerRoomQuietly(session, session.chosenTeam, Pro)) {
        std::replace(session.game.sheet.entries.begin(), session.game.sheet.entries.end(),
                     player.number, std::uint8_t{0});
        told += ". " + utf8FromLeagueText(playerWords(player.playerName)) + " left the game: " +
                (player.playerName == playerName ? "sent to the farm" : player.message);
    }
    return told;
}

}  // namespace

void sendDown(GameSession& session, UserPrompt& prompt, int markedRow) {
    const auto player = markedPlayer(session, Pro, markedRow);
    const std::size_t moves = session.roster.moves.entries.size();
    moveToFarm(session, prompt, markedRow);
    if (!player || session.roster.moves.entries.size() == moves ||
        !isDressed(session.game.roster, player->playerName)) {
        return;
    }
    tellStatus(session.status, session.status.text + leaveGame(session, player->playerName));
}

void bringUp(GameSession& session, UserPrompt& prompt, int markedRow) {
    moveToPro(session, prompt, markedRow);
}

}  // namespace mur
