#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lines/GameState.h"

namespace mur {

struct GameSession;

class UserPrompt;

// Empties the game roster, the line sheet (marking the places that do not exist), the counters
// and every display of them, the Lines window's boxes and the roster list.
void clearGame(GameSession& session);

// What a line file would keep of the game.
GameContent gameContent(const GameState& game);

// Whether the game holds work that is not in the team's line file. A game with nobody dressed
// and nobody placed holds none.
bool gameUnsaved(const GameState& game);

// Before an action that replaces the game: true when nothing unsaved would be lost, or when the
// manager answers "Discard the dressed players and lines of <team>?" with Discard.
bool mayReplaceGame(GameSession& session, UserPrompt& prompt);

// Recounts the game positions of the dressed players and shows the five counters, each red
// when out of range (C, L or R below 3, D below 6, G other than 2).
void countPositions(GameSession& session);

// What a screen reader calls the locker room's counter of `position`: "Centres dressed".
std::string positionCounterName(Position position);

// Shows `dressedCount` in both windows, red below 20.
void showDressedCount(GameState& game);

// Checks every numbered entry against the roster of `team` in `organisation`: an entry whose
// number no occupied roster slot wears, whose player is injured, or that names another player
// than the one who wears its number now, is reported and emptied.
// The others take their player's name and position letter and make the locker room rows; in
// the pro roster list the rows of exactly these players are blank (ProRowLook::Dressed), now
// and at every later showing. Ends with the dressed count and `countPositions`.
void rebuildLockerRoom(GameSession& session, UserPrompt& prompt, int team,
                       Organisation organisation);

// Why a rebuild left a dressed player out: the message it shows and the detail beneath it, both
// in UTF-8, and the entry's number and name as they were (the name blank when the entry named
// nobody yet, as after a load).
struct LeftOut {
    std::string message;  // "Error in roster. Number 9 does not exist!"
    std::string detail;
    std::uint8_t number = 0;
    LeagueText playerName;  // as the entry held it
};

// rebuildLockerRoom that shows nothing: returns what it left out, in entry order.
std::vector<LeftOut> rebuildLockerRoomQuietly(GameSession& session, int team,
                                              Organisation organisation);

// The entry that row `row` of the locker room lists shows, or nullptr when the lists have no
// such row (-1 for no selection).
GameEntry* entryOfRow(GameState& game, int row);
const GameEntry* entryOfRow(const GameState& game, int row);

// The chosen team's pro roster, or an empty one when no team is chosen.
const RosterRecord& chosenProRoster(const GameSession& session);

// The chosen team's pro roster slot whose player wears `number`, as RosterRecord::slotWearing
// finds it; nullptr when no team is chosen or nobody wears it.
const RosterSlot* proSlotWearing(const GameSession& session, std::uint8_t number);

}  // namespace mur
