#include "lines/Dressing.h"

#include <algorithm>

#include "league/Session.h"
#include "league/TextFields.h"
#include "league/UserPrompt.h"
#include "lines/LockerRoom.h"
#include "roster/RosterDisplay.h"

namespace mur {

namespace {

// Compares only entries that hold a player: a free entry keeps the number text of the player
// a rebuild dropped, and that player must be able to dress again.
bool isDressed(const GameRoster& roster, const std::string& numberText) {
    return std::any_of(roster.entries.begin(), roster.entries.end(), [&](const GameEntry& e) {
        return e.number != 0 && e.numberText == numberText;
    });
}

GameEntry* lowestFreeEntry(GameRoster& roster) {
    const auto free = std::find_if(roster.entries.begin(), roster.entries.end(),
                                   [](const GameEntry& e) { return e.number == 0; });
    return free == roster.entries.end() ? nullptr : &*free;
}

void fillEntry(GameEntry& entry, const RosterSlot& slot) {
    entry.playerName = slot.playerName;
    entry.numberText = slot.numberText;
    const auto* letter =
        std::find(kPositionLetters.begin(), kPositionLetters.end(), slot.positionLetter);
    if (letter != kPositionLetters.end()) {
        entry.gamePosition = static_cast<std::uint8_t>(letter - kPositionLetters.begin());
    }
    entry.number = static_cast<std::uint8_t>(numberValue(slot.numberText));
}

// Puts the scratched player's row back into the roster list, when the list shows the pro
// roster and the first player there wearing his number is he.
void showRosterRowAgain(Session& session, const GameEntry& entry) {
    RosterView& view = session.roster.view;
    if (session.chosenTeam < 0 || view.shownOrganisation != Pro) {
        return;
    }
    const RosterRecord& record = session.roster.record(session.chosenTeam, Pro);
    for (std::size_t i = 0; i < league::kRosterSlots && i < view.rows.size(); ++i) {
        const RosterSlot& slot = record.slots[i];
        if (slot.occupied() && numberValue(slot.numberText) == entry.number) {
            if (slot.playerName == entry.playerName) {
                view.rows[i] = playerColumns(slot) + rightAligned(ratingTotal(slot), 4);
            }
            return;
        }
    }
}

void takeOffGameRoster(Session& session, GameEntry& entry, int row) {
    GameState& game = session.game;
    std::replace(game.sheet.entries.begin(), game.sheet.entries.end(), entry.number,
                 std::uint8_t{0});
    showRosterRowAgain(session, entry);
    entry.numberText = "  ";
    entry.gamePosition = 0;
    entry.number = 0;
    game.lockerRoom.rows.at(static_cast<std::size_t>(row)) = " ";
    if (game.roster.dressedCount > 0) {
        --game.roster.dressedCount;
    }
    showDressedCount(game);
}

}  // namespace

void dressPlayer(Session& session, UserPrompt& prompt, int markedRosterRow) {
    const int team = session.chosenTeam;
    if (team < 0) {
        return;
    }
    if (session.roster.view.shownOrganisation != Pro) {
        prompt.message("You can only dress players from the pro!");
        return;
    }
    if (markedRosterRow < 0 || static_cast<std::size_t>(markedRosterRow) >= league::kRosterSlots) {
        return;
    }
    const RosterSlot& slot =
        session.roster.record(team, Pro).slots[static_cast<std::size_t>(markedRosterRow)];
    GameRoster& roster = session.game.roster;
    if (numberValue(slot.injText) > 0) {
        prompt.message(textBeforeNul(slot.playerName) + " is injured");
        return;
    }
    if (roster.dressedCount >= kGameEntries) {
        prompt.message("You have already 20 players dressed");
        return;
    }
    if (!slot.occupied()) {
        return;
    }
    // Number 0 marks a free entry, so a player wearing it cannot be held.
    if (numberValue(slot.numberText) == 0) {
        prompt.message(textBeforeNul(slot.playerName) + " wears number 0, which cannot be dressed");
        return;
    }
    if (isDressed(roster, slot.numberText)) {
        prompt.message("The player is already on the roster");
        return;
    }
    GameEntry* entry = lowestFreeEntry(roster);
    if (entry == nullptr) {
        return;
    }
    fillEntry(*entry, slot);
    rebuildLockerRoom(session, prompt, Pro, team);
}

void scratchPlayer(Session& session, int selectedRow) {
    GameEntry* entry = entryOfRow(session.game, selectedRow);
    if (entry == nullptr) {
        return;
    }
    if (entry->number != 0) {
        takeOffGameRoster(session, *entry, selectedRow);
    }
    session.game.lockerRoom.unmark();
    countPositions(session);
}

bool setGamePosition(Session& session, UserPrompt& prompt, int selectedRow, int code) {
    GameEntry* entry = entryOfRow(session.game, selectedRow);
    if (entry == nullptr || code < 0 || code > kGoaliePosition) {
        return false;
    }
    const bool goalie = entry->positionLetter == kPositionLetters[kGoaliePosition];
    if (goalie && code != kGoaliePosition) {
        prompt.message("You can not use a goalie as a skater!");
        return true;
    }
    if (!goalie && code == kGoaliePosition) {
        prompt.message("You can not change a skater to a goalie!");
        return true;
    }
    entry->gamePosition = static_cast<std::uint8_t>(code);
    countPositions(session);
    return false;
}

int lockerRoomSelection(const Session& session, int selectedRow) {
    const GameEntry* entry = entryOfRow(session.game, selectedRow);
    return entry == nullptr ? -1 : entry->gamePosition;
}

void markLockerRoomRow(Session& session, LockerRoomWindow window, int row) {
    const int position = lockerRoomSelection(session, row);
    session.game.lockerRoom.mark(window) = {position < 0 ? -1 : row, position};
}

void chooseGamePosition(Session& session, UserPrompt& prompt, LockerRoomWindow window, int code) {
    LockerRoomMark& mark = session.game.lockerRoom.mark(window);
    const bool refused = setGamePosition(session, prompt, mark.row, code);
    if (mark.row >= 0) {
        mark.position = refused ? lockerRoomSelection(session, mark.row) : code;
    }
}

}  // namespace mur
