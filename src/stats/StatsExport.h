#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace mur {

struct LeagueSession;
struct StatsState;
class UserPrompt;

// The shown report's players as one CSV text (RFC 4180: comma-separated, CRLF line ends,
// fields with a comma, quote or line break in double quotes with their quotes doubled), in
// UTF-8. A header row, then one row per player in the order shown, skaters first: the section
// ("Skater" or "Goalie"), Ps, #, Player, the skater columns, the goalie columns and Pctg; a
// player's cells of the other section's columns are empty. Only the header when no team is
// shown.
std::string statisticsCsv(const StatsState& stats);

// Writes statisticsCsv to `path` atomically. On failure a message says so, any earlier file
// is left as it was, and false comes back.
bool exportStatistics(const LeagueSession& league, const StatsState& stats, UserPrompt& prompt,
                      const std::filesystem::path& path);

// The report rows `rows` as tab-separated text in UTF-8, one line per row ended by a line
// feed: a player row's columns as the section shows them, a heading's labels, a title without
// its leading blanks, an empty line for the blank one. Rows that are not in the report are
// left out.
std::string copiedStatistics(const StatsState& stats, const std::vector<std::size_t>& rows);

}  // namespace mur
