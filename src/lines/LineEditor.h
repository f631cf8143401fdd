#pragma once

#include <cstddef>
#include <vector>

namespace mur {

struct GameSession;

struct LinesView;
class UserPrompt;

inline constexpr int kSituations = 6;
inline constexpr int kLineBoxes = 15;  // three lines of five boxes: C, L, R, D, D

// Where a click on a line box puts the selected player's number.
struct LineBoxTarget {
    bool enabled = false;              // the box takes part in the situation
    std::size_t slot = 0;              // the line sheet slot it fills
    std::vector<std::size_t> noSlots;  // places of the situation that the click marks missing
};

// The line sheet place of box `box` (0..14) in situation `situation` (0..5). A four-player
// line ("4 on 4", "4 on 5") has no R box and fills its places with C, L, D, D; a three-player
// line ("3 on 5") has neither L nor R box and fills C, D, D. A D box of a short line also
// marks the line's missing places.
LineBoxTarget lineBoxTarget(int situation, int box);

// Empties and enables every line box.
void resetLineBoxes(LinesView& lines);

// Shows slots `first` to `last` of the line sheet in the enabled boxes, in order, skipping the
// missing places; a slot whose number no game roster entry wears shows a blank. Then shows the
// starting goalie's name, if an entry wears his number.
void showSituation(GameSession& session, std::size_t first, std::size_t last);

// A situation button (0..5): makes it the situation being edited and draws its boxes.
void chooseSituation(GameSession& session, int situation);

// A click on line box `box` with locker room row `selectedRow` (-1 for none): the box shows the
// row's player and his number goes into the box's slot. A disabled box takes no click.
void placeInLine(GameSession& session, int selectedRow, int box);

// A click on the starting goalie box: makes the player of `selectedRow` the starting goalie,
// or refuses a skater with a message.
void chooseStartingGoalie(GameSession& session, UserPrompt& prompt, int selectedRow);

}  // namespace mur
