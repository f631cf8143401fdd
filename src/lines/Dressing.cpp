#include "lines/Dressing.h"

#include <algorithm>

#include "league/TextFields.h"
#include "league/UserPrompt.h"
#include "lines/GameHistory.h"
#include "lines/GameSession.h"
#include "lines/LockerRoom.h"
#include "roster/RosterDisplay.h"

namespace mur {

namespace {

// Compares only entries that hold a player: a free entry keeps the number text of the player
// a rebuild dropped, and that player must be able to dress again.
bool isDressed(const GameRoster& roster, std::uint8_t number) {
    return std::any_of(roster.entries.begin(), roster.entries.end(), [number](const GameEntry& e) {
        return e.number != 0 && e.number == number;
    });
}

GameEntry* lowestFreeEntry(GameRoster& roster) {
    const auto free = std::find_if(roster.entries.begin(), roster.entries.end(),
                                   [](const GameEntry& e) { return e.number == 0; });
    return free == roster.entries.end() ? nullptr : &*free;
}

// Whether the player of `slot` may join `roster`; tells the manager why not, except for a slot
// without a player or a roster without a free entry, which pass in silence.
bool mayDress(const RosterSlot& slot, const GameRoster& roster, UserPrompt& prompt) {
    if (slot.injury() > 0) {
        prompt.detailedMessage(utf8FromLeagueText(textBeforeNul(slot.playerName)) + " is injured",
                               "An injured player cannot be dressed. Dress another player.");
        return false;
    }
    if (roster.dressedCount >= kGameEntries) {
        prompt.detailedMessage("You have already 20 players dressed",
                               "Mark a player in the \"Locker room\" and press \"Scratch\" to "
                               "make room.");
        return false;
    }
    if (!slot.occupied()) {
        return false;
    }
    // Number 0 marks a free entry, so a player wearing it cannot be held.
    if (slot.jerseyNumber == 0) {
        prompt.message(utf8FromLeagueText(textBeforeNul(slot.playerName)) +
                       " wears number 0, which cannot be dressed");
        return false;
    }
    if (isDressed(roster, slot.jerseyNumber)) {
        prompt.detailedMessage(
            "The player is already on the roster",
            "Number " + std::to_string(slot.jerseyNumber) + " is in the \"Locker room\" already.");
        return false;
    }
    return std::any_of(roster.entries.begin(), roster.entries.end(),
                       [](const GameEntry& e) { return e.number == 0; });
}

void fillEntry(GameEntry& entry, const RosterSlot& slot) {
    entry.playerName = slot.playerName;
    if (slot.position) {
        entry.gamePosition = *slot.position;
    }
    entry.number = slot.jerseyNumber;
}

// Puts the scratched player's row back into the pro roster list, when the first player there
// wearing his number is he.
void showRosterRowAgain(GameSession& session, const GameEntry& entry) {
    if (session.chosenTeam < 0) {
        return;
    }
    const RosterRecord& record = session.roster.record(session.chosenTeam, Pro);
    const auto slot = record.slotWearing(entry.number);
    if (slot && record.slots[*slot].playerName == entry.playerName) {
        setProRowLook(session, *slot, ProRowLook::PutBack);
    }
}

// The marked rows in list order; of several, a blank one (an empty slot, a dressed player) shows
// no player to dress.
std::vector<int> rowsToDress(const GameSession& session, std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    if (rows.size() > 1) {
        std::erase_if(rows, [&session](int row) { return !proRowShowsPlayer(session, row); });
    }
    return rows;
}

// Whether the players of `rows` fit beside those dressed; tells the manager when they do not.
// Twenty dressed are told as such, by the player who cannot be dressed.
bool severalFit(const GameRoster& roster, const std::vector<int>& rows, UserPrompt& prompt) {
    const std::size_t dressed = roster.dressedCount;
    if (rows.size() < 2 || dressed >= kGameEntries || dressed + rows.size() <= kGameEntries) {
        return true;
    }
    const std::size_t room = kGameEntries - dressed;
    const std::string already =
        dressed == 0 ? ""
                     : std::to_string(dressed) + (dressed == 1 ? " player is" : " players are") +
                           " dressed already, so " + std::to_string(room) + " more fit. ";
    prompt.detailedMessage(std::to_string(rows.size()) + " players are marked, but at most " +
                               std::to_string(kGameEntries) + " can be dressed",
                           already + "Unmark " + std::to_string(rows.size() - room) +
                               " of them, then press \"Dress\".");
    return false;
}

// "Dress Ivan", or "Dress 3 players" for several.
std::string dressingName(const GameSession& session, int team, const std::vector<int>& rows) {
    if (rows.size() > 1) {
        return "Dress " + std::to_string(rows.size()) + " players";
    }
    const auto slot = static_cast<std::size_t>(rows.front());
    return "Dress " + playerWords(session.roster.record(team, Pro).slots[slot].playerName);
}

void takeOffGameRoster(GameSession& session, GameEntry& entry, int row) {
    GameState& game = session.game;
    std::replace(game.sheet.entries.begin(), game.sheet.entries.end(), entry.number,
                 std::uint8_t{0});
    showRosterRowAgain(session, entry);
    entry.gamePosition = Position::C;
    entry.number = 0;
    game.lockerRoom.rows.at(static_cast<std::size_t>(row)) = LeagueText(" ");
    game.lockerRoom.meanings.at(static_cast<std::size_t>(row)) = emptySlotMeaning();
    if (game.roster.dressedCount > 0) {
        --game.roster.dressedCount;
    }
    showDressedCount(game);
}

}  // namespace

void dressPlayer(GameSession& session, UserPrompt& prompt, int markedRosterRow) {
    dressPlayers(session, prompt, {markedRosterRow});
}

void dressPlayers(GameSession& session, UserPrompt& prompt, const std::vector<int>& markedRows) {
    const int team = session.chosenTeam;
    if (team < 0) {
        return;
    }
    if (session.roster.view.shownOrganisation != Pro) {
        prompt.detailedMessage("You can only dress players from the pro!",
                               "Choose \"Pro\" in the \"Roster\" frame, then mark the player and "
                               "press \"Dress\".");
        return;
    }
    const std::vector<int> rows = rowsToDress(session, markedRows);
    if (!severalFit(session.game.roster, rows, prompt)) {
        return;
    }
    // Each player is checked against the game as the ones before him leave it, and dressed only
    // when all of them can be.
    GameRoster roster = session.game.roster;
    for (const int row : rows) {
        if (row < 0 || static_cast<std::size_t>(row) >= league::kRosterSlots) {
            return;
        }
        const RosterSlot& slot =
            session.roster.record(team, Pro).slots[static_cast<std::size_t>(row)];
        if (!mayDress(slot, roster, prompt)) {
            return;
        }
        fillEntry(*lowestFreeEntry(roster), slot);
        ++roster.dressedCount;
    }
    if (rows.empty()) {
        return;
    }
    const GameChange change(session, dressingName(session, team, rows));
    session.game.roster = roster;
    rebuildLockerRoom(session, prompt, team, Pro);
}

void scratchPlayer(GameSession& session, int selectedRow) {
    GameEntry* entry = entryOfRow(session.game, selectedRow);
    if (entry == nullptr) {
        return;
    }
    if (entry->number != 0) {
        const GameChange change(session, "Scratch " + playerWords(entry->playerName));
        takeOffGameRoster(session, *entry, selectedRow);
    }
    session.game.lockerRoom.unmark();
    countPositions(session);
}

bool setGamePosition(GameSession& session, UserPrompt& prompt, int selectedRow, Position position) {
    GameEntry* entry = entryOfRow(session.game, selectedRow);
    if (entry == nullptr) {
        return false;
    }
    const bool goalie = entry->rosterPosition == Position::G;
    if (goalie && position != Position::G) {
        prompt.detailedMessage("You can not use a goalie as a skater!",
                               "A goalie of the roster plays only in goal: his position stays G.");
        return true;
    }
    if (!goalie && position == Position::G) {
        prompt.detailedMessage("You can not change a skater to a goalie!",
                               "Only a goalie of the roster plays in goal: choose C, L, R or D "
                               "for a skater.");
        return true;
    }
    const GameChange change(session, "Game position of " + playerWords(entry->playerName));
    entry->gamePosition = position;
    countPositions(session);
    return false;
}

int lockerRoomSelection(const GameSession& session, int selectedRow) {
    const GameEntry* entry = entryOfRow(session.game, selectedRow);
    return entry == nullptr ? -1 : static_cast<int>(index(entry->gamePosition));
}

void markLockerRoomRow(GameSession& session, LockerRoomWindow window, int row) {
    const int position = lockerRoomSelection(session, row);
    session.game.lockerRoom.mark(window) = {position < 0 ? -1 : row, position};
}

void chooseGamePosition(GameSession& session, UserPrompt& prompt, LockerRoomWindow window,
                        int code) {
    LockerRoomMark& mark = session.game.lockerRoom.mark(window);
    if (const auto position = positionOfCode(static_cast<unsigned>(code))) {
        setGamePosition(session, prompt, mark.row, *position);
    }
    // Accepted or refused, the selector shows the position the entry now plays.
    mark.position = lockerRoomSelection(session, mark.row);
}

}  // namespace mur
