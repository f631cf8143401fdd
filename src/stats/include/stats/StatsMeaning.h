#pragma once

#include <cstddef>

#include "league/RowMeaning.h"
#include "stats/StatsState.h"

namespace mur {

// What row `row` of the shown report means to a screen reader, as a roster row does. A player
// reads "11 Carl One, centre, games played 30, goals 12, assists 8, points 20", and a goalie
// with games played, wins, losses and ties; the other columns, in the order of the heading
// ("plus/minus -3, penalty minutes 12, …, shooting percentage 13.5"), are its description. A
// heading reads as it is shown, its columns explained as its description; a title reads
// without its leading blanks. Nothing for a row beyond the report.
RowMeaning reportRowMeaning(const StatsState& stats, std::size_t row);

}  // namespace mur
