#pragma once

#include <string>
#include <string_view>

#include "stats/StatsState.h"

namespace mur {

struct LeagueSession;
class UserPrompt;

// The heading lines above the skater and the goalie rows; every number of a row ends under
// the last letter of its heading.
inline constexpr std::string_view kSkaterHeading =
    "Ps  # Player                 GP   G   A  PTS +/- PIM  PP  SH  GW  GT  FG    S  Pctg";
inline constexpr std::string_view kGoalieHeading =
    "Ps  # Player                 GP  MIN  G.A.A   W   L   T  EN  SO  GA   SA  Pctg";

// Orders the players of the team's StatsRecord by PTS, then G (W for goalies), both ascending,
// then GP descending; players equal in all three keep their order. Goalies, whose PTS is -1,
// come first. A `team` that is no team does nothing.
void sortStatistics(const LeagueSession& league, StatsState& stats, int team);

// Rebuilds the report of the team chosen in the statistics window from its StatsRecord: the
// skaters' title and heading, the skater rows, and only when there is a goalie a blank line,
// the goalies' title and heading and the goalie rows. Each section is in the order of
// `stats.order`; in the standard order the rows are read from the last player up.
void listStatistics(const LeagueSession& league, StatsState& stats);

// A "Sort by" choice (an index into statsSortChoices()): orders its section by its column, or
// both sections in the standard order, and lists the team again without reading the file.
// An index beyond the choices does nothing.
void chooseStatisticsSort(const LeagueSession& league, StatsState& stats, std::size_t choice);

// A click on character `character` of report row `row`: on a heading line, the column under
// it orders that section as its "Sort by" choice does. Anywhere else it does nothing.
void clickStatisticsHeading(const LeagueSession& league, StatsState& stats, std::size_t row,
                            std::size_t character);

// The report rows of one player.
LeagueText skaterRow(const StatsSlot& slot);
LeagueText goalieRow(const StatsSlot& slot);

// A team chosen in the statistics window's picker: reads, sorts and lists it. A row below 0,
// or one that is no team, does nothing.
void showTeamStatistics(const LeagueSession& league, StatsState& stats, UserPrompt& prompt,
                        int row);

}  // namespace mur
