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

// A key pressed in the Lines window, as the window reads it: which key it is where that
// matters, the text it types (UTF-8) and whether Alt or Control is held with it. A modifier
// key pressed alone (Shift, Control, Alt, AltGr, the system key) is `Modifier`.
enum class KeyName {
    Other,
    Enter,
    Space,
    Escape,
    Delete,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    Modifier
};
struct LineKeyPress {
    KeyName name = KeyName::Other;
    std::string text;
    bool command = false;  // Alt or Control held: a menu's or a button's key, never typing
};

// What a key pressed in line box `box` (0..14 or kGoalieBox) of the shown situation does.
struct LineKeyMeaning {
    enum class Action {
        Pass,        // nothing in the box: the window's own keys go on (Escape hides it)
        TypeDigit,   // a digit of any script, as typedDigit reads it: typeLineDigit(`digit`)
        PlaceTyped,  // Enter or Space while a number waits: placeTypedNumber
        ClickBox,    // Enter or Space otherwise: as a click on the box
        DropTyped,   // Escape, Delete or Backspace while a number waits: dropTypedNumber
        EmptyBox,    // Delete or Backspace otherwise: emptyLineBox
        Focus,       // an arrow: the focus goes to box `box`, neighbourBox's answer
    };
    Action action = Action::Pass;
    int digit = -1;
    int box = -1;
    bool operator==(const LineKeyMeaning&) const = default;
};
LineKeyMeaning lineKeyMeaning(const LinesView& lines, int box, const LineKeyPress& key);

// Whether `key`, pressed anywhere while a number waits, places it first: every key that does
// not type, place or drop a number, save a modifier key alone, since a layout may need Shift
// or AltGr for a digit.
bool keyPlacesTypedNumber(const LineKeyPress& key);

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
