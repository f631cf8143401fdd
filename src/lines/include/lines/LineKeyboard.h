#pragma once

#include <cstdint>
#include <string>

#include "league/LeagueText.h"

namespace mur {

struct GameSession;
struct LinesView;

class UserPrompt;

// The box an arrow key moves to from `box` (0..14, or kGoalieBox) in `situation`: `columns`
// and `rows` are -1, 0 or 1. The boxes stand in three columns of five, one per line, with the
// starting goalie to the right of the third; boxes the situation lacks are passed over. Returns
// `box` itself when nothing lies that way.
int neighbourBox(int situation, int box, int columns, int rows);

// A jersey number typed into a box, a digit at a time as JerseyTyping takes it, waits there,
// shown, until it is placed: by Enter, after the pause that ends it, or first thing when the
// manager does anything else. It belongs to the box and the situation it was typed in:
// choosing a situation without placing it first drops it, so it never lands in another
// situation.

// Digit `digit` typed into box `box` at `nowMs` (milliseconds of a steady clock). A number
// waiting in another box, or one that a pause has ended, is placed first.
void typeLineDigit(GameSession& session, UserPrompt& prompt, int box, int digit,
                   std::int64_t nowMs);

// Places the waiting number as placeNumberInLine does, with its message when nobody dressed
// wears it; nothing when no number waits.
void placeTypedNumber(GameSession& session, UserPrompt& prompt);

// Forgets the waiting number without placing it.
void dropTypedNumber(GameSession& session);

// Whether a number waits to be placed.
bool typingNumber(const LinesView& lines);

// What box `box` (0..14 or kGoalieBox) shows: the waiting number's digits after "#" in the box
// it is typed into, otherwise the name of the player placed there.
LeagueText lineBoxText(const LinesView& lines, int box);

}  // namespace mur
