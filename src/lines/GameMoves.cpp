#include "lines/GameMoves.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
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

bool isDressed(const GameRoster& roster, const LeagueText& playerName) {
    return std::any_of(roster.entries.begin(), roster.entries.end(), [&](const GameEntry& e) {
        return e.number != 0 && e.playerName == playerName;
    });
}

// After `player` went down: the rebuild leaves him out, since the pro roster no longer holds
// him, and his number leaves every line place and the starting goalie, so that no line names a
// player who is not on the team. Returns what the status line adds.
std::string leaveGame(GameSession& session, const LeagueText& playerName) {
    std::string told;
    for (const LeftOut& player : rebuildLockerRoomQuietly(session, session.chosenTeam, Pro)) {
        std::replace(session.game.sheet.entries.begin(), session.game.sheet.entries.end(),
                     player.number, std::uint8_t{0});
        told += ". " + playerWords(player.playerName) + " left the game: " +
                (player.playerName == playerName ? "sent to the farm" : player.message);
    }
    return told;
}

bool later(const FileStatus& a, const FileStatus& b) {
    return std::tie(a.modified, a.modifiedNanoseconds) >
           std::tie(b.modified, b.modifiedNanoseconds);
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
    const auto player = markedPlayer(session, Farm, markedRow);
    const std::size_t moves = session.roster.moves.entries.size();
    moveToPro(session, prompt, markedRow);
    if (!player || session.roster.moves.entries.size() == moves) {
        return;
    }
    const auto proFile = session.fs.status(session.leagueFilePaths[ProLeague]);
    session.arrivals.push_back({session.chosenTeam, player->playerName,
                                session.roster.moves.entries.back().newNumber,
                                proFile ? std::optional(*proFile) : std::nullopt});
}

bool cameUpSince(const GameSession& session, int team, const LeagueText& playerName,
                 std::uint8_t number, const std::optional<FileStatus>& lineFile) {
    return std::any_of(session.arrivals.begin(), session.arrivals.end(), [&](const Arrival& a) {
        const bool him = a.team == team && a.playerName == playerName && a.number == number;
        // A file written at the same moment as the move, as a coarse clock tells it, may be
        // older: only a later one is known to mean him.
        return him && !(lineFile && a.proFile && later(*lineFile, *a.proFile));
    });
}

}  // namespace mur
