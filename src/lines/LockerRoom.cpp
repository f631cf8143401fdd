/*
 * Keeps the game roster, the locker room list, the position and dressed counters and the pro
 * roster list's row looks in step with the chosen team's roster. rebuildLockerRoomQuietly walks
 * the game entries up to the last numbered one and checks each against the roster record through
 * acceptEntry and whyLeftOut. It fills each accepted entry from its player's slot and empties each
 * refused one, then recounts; rebuildLockerRoom shows the refusals as messages. gameContent
 * reduces the game to what a line file holds, and gameUnsaved compares that with game.saved, so
 * that mayReplaceGame asks before work is thrown away.
 */
#include "lines/LockerRoom.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "league/TextFields.h"
#include "league/UserPrompt.h"
#include "lines/GameSession.h"
#include "lines/LinePlaces.h"
#include "roster/RosterDisplay.h"

namespace mur {

namespace {

// Scans downward and returns -1 when every entry is free, so a rebuild then runs no rows at all;
// free entries after the last numbered one get no locker room row.
int lastNumberedEntry(const GameRoster& roster) {
    for (int e = static_cast<int>(kGameEntries) - 1; e >= 0; --e) {
        if (roster.entries[static_cast<std::size_t>(e)].number != 0) {
            return e;
        }
    }
    return -1;
}

// Why the entry's player cannot stay, as the message and the detail beneath it; nothing when
// he can. An entry that names its player (every dress and every rebuild gives it his name) keeps
// only him: another player who wears the number now, one brought up since and given it, is
// not the player the manager dressed.
std::optional<std::pair<std::string, std::string>> whyLeftOut(const GameEntry& entry,
                                                              const RosterRecord& record,
                                                              const std::string& rosterWords) {
    const std::string number = std::to_string(entry.number);
    const auto found = record.slotWearing(entry.number);
    // No slot of the record wears the number, which is checked first because the later checks need
    // the slot.
    if (!found) {
        return std::pair("Error in roster. Number " + number + " does not exist!",
                         "No player of " + rosterWords + " wears number " + number +
                             ", so he is left out of the locker room. Dress another player in "
                             "his place.");
    }
    const RosterSlot& slot = record.slots[*found];
    // The name test runs only when the entry's name is filled, so an entry without a name takes
    // whoever wears the number now.
    if (isFilledField(entry.playerName) && slot.playerName != entry.playerName) {
        const std::string dressed = nameInSentence(entry.playerName);
        const std::string wearer = nameInSentence(slot.playerName);
        return std::pair(dressed + " no longer wears number " + number + " in " + rosterWords +
                             ": it is " + wearer + "'s now",
                         dressed + " is left out of the locker room, and " + wearer +
                             " is not dressed in his place. Dress " + wearer +
                             " if he is to play.");
    }
    // Injury is checked only after the wearer is known to be the dressed player, so the message
    // names the right man.
    if (slot.injury() > 0) {
        return std::pair(nameInSentence(slot.playerName) + " is injured",
                         std::string("An injured player cannot be dressed, so he is left out of "
                                     "the locker room. Dress another player in his place."));
    }
    return std::nullopt;
}

// Checks a numbered entry against the roster, `rosterWords` in the messages ("the pro roster of
// Northfield"), and fills it from its player's slot. Returns that slot, or -1 when the entry was
// left out and emptied, with the reason added to `leftOut`; only its number is reset then.
int acceptEntry(GameEntry& entry, const RosterRecord& record, const std::string& rosterWords,
                std::vector<LeftOut>& leftOut) {
    // The LeftOut keeps the entry's number and name as they were; only the number is then cleared,
    // which frees the entry and keeps the name for nothing.
    if (auto reason = whyLeftOut(entry, record, rosterWords)) {
        leftOut.push_back(
            {std::move(reason->first), std::move(reason->second), entry.number, entry.playerName});
        entry.number = 0;
        return -1;
    }
    // whyLeftOut returned no reason, so this lookup found a slot and the dereference holds.
    const auto found = record.slotWearing(entry.number);
    const RosterSlot& slot = record.slots[*found];
    // The entry takes the roster's spelling of the name, so a later rebuild holds this entry to
    // this player alone.
    entry.playerName = slot.playerName;
    entry.rosterPosition = slot.position;
    return static_cast<int>(*found);
}

// Nobody dressed and nobody placed: what a failed "Load VKS2" leaves, whose sheet marks no
// missing place either, holds no work, whichever file the game was last compared with.
bool emptyGame(const GameContent& content) {
    return content.players.empty() &&
           std::all_of(content.sheet.entries.begin(), content.sheet.entries.end(),
                       [](std::uint8_t value) { return !holdsPlayer(value); });
}

// Every blank row of the roster list is listed again, until the rebuild blanks those it keeps.
void undressProRows(GameSession& session) {
    // Every dressed row goes back to listed on a copy first; the rebuild loop then marks again
    // only the players it accepts, so a player left out shows on the roster list again.
    ProRowLooks looks = session.roster.proRowLooks;
    std::replace(looks.begin(), looks.end(), ProRowLook::Dressed, ProRowLook::Listed);
    setProRowLooks(session, looks);
}

// Row i of the locker room list is entry i, because a rebuild adds exactly one row per entry from
// 0 upward.
bool isRow(const GameState& game, int row) {
    return row >= 0 && static_cast<std::size_t>(row) < game.lockerRoom.rows.size();
}

}  // namespace

void clearGame(GameSession& session) {
    GameState& game = session.game;
    game.roster = GameRoster{};
    game.sheet = LineSheet::cleared();
    // Taken after the roster and sheet are reset, so the cleared game equals saved and gameUnsaved
    // reports nothing.
    game.saved = gameContent(game);
    game.lockerRoom = LockerRoomView{};
    game.lines.boxes = {};
    game.lines.goalie = LeagueText();
    RosterView& roster = session.roster.view;
    roster.playerCount.clear();
    roster.rows.clear();
    roster.meanings.clear();
    roster.unmark();
    setProRowLooks(session, {});
}

// Free entries are dropped rather than kept as gaps, so entries 0 and 2 numbered give a list of
// two pairs in entry order.
GameContent gameContent(const GameState& game) {
    GameContent content{{}, game.sheet};
    for (const GameEntry& entry : game.roster.entries) {
        if (entry.number != 0) {
            content.players.emplace_back(entry.number, entry.gamePosition);
        }
    }
    return content;
}

bool gameUnsaved(const GameState& game) {
    const GameContent content = gameContent(game);
    // A game that differs from saved but has nobody dressed and nobody placed still counts as
    // saved.
    return content != game.saved && !emptyGame(content);
}

bool mayReplaceGame(GameSession& session, UserPrompt& prompt) {
    // No question is asked when there is no unsaved work or no valid chosen team; otherwise the
    // manager's answer decides.
    if (!gameUnsaved(session.game) || !session.directory.isTeam(session.chosenTeam)) {
        return true;
    }
    const LeagueText& team =
        session.directory.entries[static_cast<std::size_t>(session.chosenTeam)].teamName;
    return prompt.ask("Discard the dressed players and lines of " + utf8FromLeagueText(team) + "?",
                      Answers::discardOrCancel("They are not in the team's line file. Press "
                                               "Cancel, then \"Make line file\" to keep them."));
}

// Counts by game position only entries with both a filled name and a number, then sets each
// counter's text, red flag and warning. Three goalies give "3", red, "too many" since goalies need
// exactly 2; five D give "5", red, "too few" against a minimum of 6.
void countPositions(GameSession& session) {
    GameRoster& roster = session.game.roster;
    roster.positionCounts = {};
    for (const GameEntry& entry : roster.entries) {
        if (isFilledField(entry.playerName) && entry.number != 0) {
            ++roster.positionCounts[index(entry.gamePosition)];
        }
    }
    for (const Position position : kPositions) {
        const std::uint8_t count = roster.count(position);
        session.game.lockerRoom.positions[index(position)] = {
            std::to_string(count), positionCountOutOfRange(position, count),
            std::string(positionCountWarning(position, count))};
    }
}

std::string positionCounterName(Position position) {
    std::string name(positionPlural(position));
    // The cast through unsigned char keeps toupper defined for bytes above 127.
    name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return name + " dressed";
}

void showDressedCount(GameState& game) {
    const std::uint8_t count = game.roster.dressedCount;
    // Red with "too few" whenever fewer than all 20 entries are dressed, such as 18; there is no
    // "too many" case.
    const bool tooFew = count < kGameEntries;
    game.lockerRoom.dressed = {std::to_string(count), tooFew, tooFew ? "too few" : ""};
}

void rebuildLockerRoom(GameSession& session, UserPrompt& prompt, int team,
                       Organisation organisation) {
    for (const LeftOut& reason : rebuildLockerRoomQuietly(session, team, organisation)) {
        prompt.detailedMessage(reason.message, reason.detail);
    }
}

std::vector<LeftOut> rebuildLockerRoomQuietly(GameSession& session, int team,
                                              Organisation organisation) {
    GameState& game = session.game;
    const RosterRecord& record = session.roster.record(team, organisation);
    // Only the pro roster's list has row looks, so a farm rebuild leaves them alone.
    const bool pro = organisation == Pro;
    if (pro) {
        undressProRows(session);
    }
    std::vector<LeagueText>& rows = game.lockerRoom.rows;
    std::vector<RowMeaning>& meanings = game.lockerRoom.meanings;
    rows.clear();
    meanings.clear();
    game.lockerRoom.unmark();
    const std::string rosterWords =
        std::string("the ") + (organisation == Pro ? "pro" : "farm") + " roster of " +
        utf8FromLeagueText(session.directory.entries[static_cast<std::size_t>(team)].teamName);
    std::vector<LeftOut> leftOut;
    std::uint8_t accepted = 0;
    const int last = lastNumberedEntry(game.roster);
    for (int e = 0; e <= last; ++e) {
        GameEntry& entry = game.roster.entries[static_cast<std::size_t>(e)];
        // Free entries skip the checks and, like refused ones, get a blank row so that row indices
        // stay equal to entry indices.
        const int found = entry.number == 0 ? -1 : acceptEntry(entry, record, rosterWords, leftOut);
        if (found < 0) {
            rows.emplace_back(" ");
            meanings.push_back(emptySlotMeaning());
            continue;
        }
        const auto slot = static_cast<std::size_t>(found);
        rows.push_back(formatRosterRow(record.slots[slot], TotalColumn::LockerRoom));
        meanings.push_back(rowMeaning(record.slots[slot]));
        // The roster list marks a dressed player with a blank row.
        if (pro) {
            setProRowLook(session, slot, ProRowLook::Dressed);
        }
        ++accepted;
    }
    // dressedCount is the number accepted by this pass, not the number of numbered entries before
    // it, and it is set before the counters are drawn from it.
    game.roster.dressedCount = accepted;
    showDressedCount(game);
    countPositions(session);
    return leftOut;
}

// Returns nullptr for -1 or any row beyond the list.
GameEntry* entryOfRow(GameState& game, int row) {
    return isRow(game, row) ? &game.roster.entries.at(static_cast<std::size_t>(row)) : nullptr;
}

const GameEntry* entryOfRow(const GameState& game, int row) {
    return isRow(game, row) ? &game.roster.entries.at(static_cast<std::size_t>(row)) : nullptr;
}

const RosterRecord& chosenProRoster(const GameSession& session) {
    // With no valid team chosen, the same empty static record is returned, so callers always
    // receive a reference.
    static const RosterRecord kNoRoster;
    return session.directory.isTeam(session.chosenTeam)
               ? session.roster.record(session.chosenTeam, Pro)
               : kNoRoster;
}

const RosterSlot* proSlotWearing(const GameSession& session, std::uint8_t number) {
    const RosterRecord& record = chosenProRoster(session);
    const auto slot = record.slotWearing(number);
    // The pointer points into the chosen team's pro record; nullptr when no slot wears the number.
    return slot ? &record.slots[*slot] : nullptr;
}

}  // namespace mur
