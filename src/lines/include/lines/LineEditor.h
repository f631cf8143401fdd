#pragma once

#include <array>
#include <string>
#include <string_view>

namespace mur {

struct GameSession;
struct GameState;

class UserPrompt;

inline constexpr int kSituations = 6;
inline constexpr std::array<std::string_view, kSituations> kSituationCaptions = {
    "5 on 5", "4 on 4", "5 on 4", "5 on 3", "4 on 5", "3 on 5"};
inline constexpr int kLineBoxes = 15;  // three lines of five boxes: C, L, R, D, D
// The starting goalie box, counted after the line boxes where a box may be either.
inline constexpr int kGoalieBox = kLineBoxes;

// A situation button (0..5): makes it the situation being edited and draws its boxes.
void chooseSituation(GameSession& session, int situation);

// A click on line box `box` with locker room row `selectedRow` (-1 for none): the box shows the
// row's player and his number goes into the box's slot. A disabled box takes no click.
void placeInLine(GameSession& session, int selectedRow, int box);

// A click on the starting goalie box: makes the player of `selectedRow` the starting goalie,
// or refuses a skater with a message.
void chooseStartingGoalie(GameSession& session, UserPrompt& prompt, int selectedRow);

// Whether line box `box` (0..14) takes a player in situation `situation`: the R boxes of a
// four-player line and the L and R boxes of a three-player line do not.
bool lineBoxExists(int situation, int box);

// The line box that shows place `place` (0..4) of line `line` (0..2) in `situation`, or -1 for
// a place the situation's lines do not have.
int lineBoxOfPlace(int situation, int line, int place);

// The words that name box `box` of `situation`: "5 on 4, Line 2, R"; the two D boxes are the
// "upper D" and the "lower D".
std::string lineBoxWords(int situation, int box);

// What a screen reader says of box `box` (0..14 or kGoalieBox) of the shown situation: its
// situation, line, place and player, "5 on 5, Line 1, centre: 9 Ames", "…, upper D: empty",
// "Starting goalie: 1 Gary First"; a number being typed there, a number no dressed player wears
// and a box the situation lacks say so. In UTF-8.
std::string lineBoxName(const GameState& game, int box);

// Typing jersey number `number` into box `box` (kGoalieBox for the starting goalie): places the
// dressed player who wears it as a click with his row marked would. A number no dressed player
// wears is refused with a message naming it.
void placeNumberInLine(GameSession& session, UserPrompt& prompt, int number, int box);

// Empties box `box` of the shown situation (kGoalieBox: the starting goalie): its slot holds 0
// again, so the check sees an empty place.
void emptyLineBox(GameSession& session, int box);

// What a drag in the Lines window carries: a locker room row or a line box (0..14).
struct DragSource {
    enum class Kind { Row, Box };
    Kind kind = Kind::Row;
    int index = -1;
};

// Whether a drop of `source` on box `box` (0..14 or kGoalieBox) of the shown situation would be
// taken, and when not, why, in UTF-8 for the status line: a box the situation lacks, a skater
// for the starting goalie, a line box for the starting goalie, an empty line box. The reason is
// empty where there is nothing to tell, as for a box dropped on itself.
struct DropVerdict {
    bool taken = false;
    std::string reason;
    bool operator==(const DropVerdict&) const = default;
};
DropVerdict dropVerdict(const GameState& game, DragSource source, int box);

// Whether a drag may start on box `box` of the shown situation: a line box the situation has
// whose place holds a player on the line sheet, the one thing a drop on another box can take.
// Never the starting goalie box, whom only a locker room row replaces.
bool mayDragFrom(const GameState& game, int box);

// A drag of `source` comes over box `box` of the shown situation: dropVerdict's answer, and a
// refusal's reason told on the status line, once, as the pointer comes onto the box rather
// than at every move over it. Returns the verdict and whether the status line changed.
struct DragOver {
    bool taken = false;
    bool statusChanged = false;
    bool operator==(const DragOver&) const = default;
};
DragOver dragOverLineBox(GameSession& session, DragSource source, int box);

// A drop of `source` on box `box` of the shown situation. A row's player is placed as a click
// with his row marked places him; a line box swaps its player with the target's, or moves him
// when the target is empty. A drop that dropVerdict refuses changes nothing and tells the
// status line why. Returns whether it was taken.
bool dropOnLineBox(GameSession& session, DragSource source, int box);

}  // namespace mur
