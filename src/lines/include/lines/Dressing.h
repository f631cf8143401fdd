#pragma once

#include <vector>

#include "lines/GameState.h"

namespace mur {

struct GameSession;

class UserPrompt;

// The "Dress" button: puts the player of the marked roster row (-1 for none) of the chosen
// team's pro roster into the lowest free game roster entry and rebuilds the locker room. A farm
// roster shown, an injured player, a full locker room, a player already dressed and a player
// who wears 0 are refused with a message; no team, no marked row, a blank slot or no free entry
// do nothing.
void dressPlayer(GameSession& session, UserPrompt& prompt, int markedRosterRow);

// "Dress" with the roster rows `markedRows` marked: one row is dressPlayer. Of several, the
// blank ones are passed over and the players of the others dressed in list order as one change
// ("Dress 3 players"), all or none: more of them than fit beside the players dressed are refused
// with how many are marked and how many fit, the first who cannot be dressed gets dressPlayer's
// refusal, and the game stays as it was.
void dressPlayers(GameSession& session, UserPrompt& prompt, const std::vector<int>& markedRows);

// The "Scratch" button with locker room row `selectedRow` (-1 for none): frees a dressed
// player's entry, takes his number out of every line and the starting goalie, lowers the dressed
// count and, when the pro roster shown holds him, shows his roster row again. A blank row only
// recounts the positions.
void scratchPlayer(GameSession& session, int selectedRow);

// The game position selector: gives the entry of `selectedRow` (-1 for none) the position
// `position` and recounts. A goalie made a skater or a skater made a goalie is refused
// with a message. Returns true when refused: the selector must show the entry's position again.
bool setGamePosition(GameSession& session, UserPrompt& prompt, int selectedRow, Position position);

// The game position that the selector shows for locker room row `selectedRow`, or -1 when no
// row is selected.
int lockerRoomSelection(const GameSession& session, int selectedRow);

// The manager marks row `row` (-1 for none) of a window's locker room list: the window's
// selector shows that entry's game position, which is not a choice.
void markLockerRoomRow(GameSession& session, LockerRoomWindow window, int row);

// A choice of item `code` (0 C .. 4 G) in a window's position selector for the row it marks:
// setGamePosition, after which the selector shows the position the entry plays, the one chosen
// or, when it was refused, the one before.
void chooseGamePosition(GameSession& session, UserPrompt& prompt, LockerRoomWindow window,
                        int code);

}  // namespace mur
