#pragma once

namespace mur {

// The box an arrow key moves to from `box` (0..14, or kGoalieBox) in `situation`: `columns`
// and `rows` are -1, 0 or 1. The boxes stand in three columns of five, one per line, with the
// starting goalie to the right of the third; boxes the situation lacks are passed over. Returns
// `box` itself when nothing lies that way.
int neighbourBox(int situation, int box, int columns, int rows);

}  // namespace mur
