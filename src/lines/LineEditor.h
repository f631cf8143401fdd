#pragma once

namespace mur {

struct GameSession;

class UserPrompt;

inline constexpr int kSituations = 6;
inline constexpr int kLineBoxes = 15;  // three lines of five boxes: C, L, R, D, D

// A situation button (0..5): makes it the situation being edited and draws its boxes.
void chooseSituation(GameSession& session, int situation);

// A click on line box `box` with locker room row `selectedRow` (-1 for none): the box shows the
// row's player and his number goes into the box's slot. A disabled box takes no click.
void placeInLine(GameSession& session, int selectedRow, int box);

// A click on the starting goalie box: makes the player of `selectedRow` the starting goalie,
// or refuses a skater with a message.
void chooseStartingGoalie(GameSession& session, UserPrompt& prompt, int selectedRow);

}  // namespace mur
