#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mur {

struct LeagueSession;
struct StatsState;
class UserPrompt;

// The shown report's players as the bytes of a CSV file (RFC 4180: comma-separated, CRLF line
// ends, fields with a comma, quote or line break in double quotes with their quotes doubled), in
// UTF-8 after a byte-order mark, without which the most common spreadsheet reads the names as
// another code page. A header row, then one row per player in the order shown, skaters first:
// the section ("Skater" or "Goalie"), Ps, #, Player, the skater columns, the goalie columns and
// Pctg; a player's cells of the other section's columns are empty. Only the header when no team
// is shown. Every text cell (headings, names, letters) goes through spreadsheetText; numbers
// are written as they are, a minus sign included.
std::string statisticsCsv(const StatsState& stats);

// `text` as a spreadsheet cell that shows as the text it is: a spreadsheet runs a cell that
// begins with "=", "+", "-", "@", a tab or a carriage return as a formula, so such a text gets
// an apostrophe before it. Any other text comes back unchanged.
std::string spreadsheetText(std::string_view text);

// Whether the shown report may be exported: only a chosen team's report names a file.
bool statisticsExportable(const LeagueSession& league, const StatsState& stats);

// Where the export proposes to write the shown team: in the league folder, the team's name made
// a file name that Windows and Linux both take in that one folder, in UTF-8, with ".csv".
std::filesystem::path proposedExportPath(const LeagueSession& league, const StatsState& stats);

// Writes statisticsCsv to `path`, with ".csv" added when the name has no ending, atomically,
// and tells the league's status where it was written. A league file, the move journal, the lock
// or a line file of the league is never replaced, whatever the path (protectedLeagueFile): a
// message says why and asks for another name. When ".csv" was added and a file of that name
// exists, the manager is asked before it is replaced. On failure a message says so, any earlier
// file is left as it was, and false comes back, as it does on a refusal or a No.
bool exportStatistics(LeagueSession& league, const StatsState& stats, UserPrompt& prompt,
                      std::filesystem::path path);

// The report rows `rows` as tab-separated text in UTF-8, one line per row ended by a line
// feed: a player row's columns as the section shows them, a heading's labels, a title without
// its leading blanks, an empty line for the blank one. Rows that are not in the report are
// left out.
std::string copiedStatistics(const StatsState& stats, const std::vector<std::size_t>& rows);

}  // namespace mur
