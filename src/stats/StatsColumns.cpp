/*
 * Describes the statistics report's columns and ties them to a player's numbers. A table indexed
 * by StatsColumn gives each column its heading, spoken words, meaning and value index, and the
 * skater and goalie lists give each section's columns from left to right. From these come the
 * column under a character of a heading line, a player's cell text and sort key, a descending
 * order of players by one column, and the sort choices offered. Pctg is the one column whose words
 * and meaning depend on the section.
 */
#include "stats/StatsColumns.h"

#include <algorithm>
#include <array>

#include "league/TextFields.h"
#include "stats/StatsReport.h"
#include "stats/StatsValues.h"

namespace mur {
namespace {

using enum StatsColumn;

// A column's label in the headings, what it means as far as the statistics file tells, and,
// for a column that shows one of the slot's values, the number of that value.
struct ColumnInfo {
    StatsColumn column;
    std::string_view heading;
    std::string_view words;  // as a screen reader says the column before a player's value
    std::string_view meaning;
    // Left at stat::kCount for Ps, Number, Player, Pctg and GAA; columnValue handles Number, Pctg
    // and GAA itself and gives 0 for the rest.
    std::size_t value = stat::kCount;  // none
};

// The file gives these columns a name and nothing more.
constexpr std::string_view kNamedOnly = "a count the simulator keeps under this name";

// In the order of StatsColumn. Pctg means one thing for skaters and another for goalies.
constexpr std::array<ColumnInfo, 25> kColumnInfo = {{
    {Ps, "Ps", "position", "position"},
    {Number, "#", "jersey", "jersey"},
    {Player, "Player", "name", "the player's name"},
    {GP, "GP", "games played", "games played", stat::GP},
    {Pctg, "Pctg", "", ""},
    {G, "G", "goals", "goals", stat::G},
    {A, "A", "assists", "assists", stat::A},
    {PTS, "PTS", "points", "points: goals plus assists", stat::PTS},
    {PlusMinus, "+/-", "plus/minus", "plus/minus", stat::PlusMinus},
    {PIM, "PIM", "penalty minutes", "penalty minutes", stat::PIM},
    {PP, "PP", "PP", kNamedOnly, stat::PP},
    {SH, "SH", "SH", kNamedOnly, stat::SH},
    {GW, "GW", "GW", kNamedOnly, stat::GW},
    {GT, "GT", "GT", kNamedOnly, stat::GT},
    {FG, "FG", "FG", kNamedOnly, stat::FG},
    {S, "S", "shots", "shots", stat::S},
    {MIN, "MIN", "minutes played", "minutes played", stat::MIN},
    {GAA, "G.A.A", "goals-against average",
     "goals-against average: goals against per 60 minutes played"},
    {W, "W", "wins", "wins", stat::W},
    {L, "L", "losses", "losses", stat::L},
    {T, "T", "ties", "ties", stat::T},
    {EN, "EN", "empty-net goals against", "empty-net goals against", stat::EN},
    {SO, "SO", "shutouts", "shutouts", stat::SO},
    {GA, "GA", "goals against", "goals against, empty-net goals not counted", stat::GA},
    {SA, "SA", "shots against", "shots against", stat::SA},
}};

// info() reads the table by the enum's number, so an entry out of place would give a column
// another column's heading and value; this check fails the build instead.
constexpr bool inEnumOrder() {
    for (std::size_t i = 0; i < kColumnInfo.size(); ++i) {
        if (static_cast<std::size_t>(kColumnInfo[i].column) != i) {
            return false;
        }
    }
    return true;
}
// Together with the array's size of 25, the last entry being SA means the table reaches the end of
// StatsColumn.
static_assert(inEnumOrder() && kColumnInfo.back().column == SA);

// The column must be one of the 25 in the table; nothing checks the range here.
const ColumnInfo& info(StatsColumn column) {
    return kColumnInfo[static_cast<std::size_t>(column)];
}

// Each list must follow its heading line from left to right, because columnEnds searches each
// label only after the previous one. Pctg is last in both.
constexpr std::array kSkaterColumns = {Ps,  Number, Player, GP, G,  A,  PTS, PlusMinus,
                                       PIM, PP,     SH,     GW, GT, FG, S,   Pctg};
constexpr std::array kGoalieColumns = {Ps, Number, Player, GP, MIN, GAA, W,
                                       L,  T,      EN,     SO, GA,  SA,  Pctg};

// The end of the name field, where the Player column ends.
constexpr std::size_t kNameEnd = 27;

// Where each column of a heading ends: one past the last letter of its label.
std::vector<std::size_t> columnEnds(std::string_view heading,
                                    std::span<const StatsColumn> columns) {
    std::vector<std::size_t> ends;
    std::size_t from = 0;
    for (const StatsColumn column : columns) {
        const std::string_view label = columnHeading(column);
        // Searching after the previous label keeps a short label from matching inside an earlier
        // one: "G" would otherwise be found in "GP", which comes before it.
        from = heading.find(label, from) + label.size();
        // The Player column ends at the fixed end of the name field, so a character in the name's
        // padding still counts as Player.
        ends.push_back(column == Player ? kNameEnd : from);
    }
    return ends;
}

// Every column but the position, the jersey number and the name orders a section.
bool isSortable(StatsColumn column) {
    return column != Ps && column != Number && column != Player;
}

// The number a column holds for the player: the values as read, the averages and percentages
// in their units (hundredths, per-mille); 0 for the position and the name.
long long columnValue(const StatsSlot& slot, StatsColumn column) {
    // Gives the sort key for orderByColumn and the text of the plain number columns in columnText.
    switch (column) {
        case Number:
            return slot.number;
        case Pctg:
            return slot.percentagePerMille;
        case GAA:
            return slot.averageHundredths;
        default: {
            const std::size_t value = info(column).value;
            return value < stat::kCount ? slot.values[value] : 0;
        }
    }
}

}  // namespace

std::span<const StatsColumn> sectionColumns(StatsSection section) {
    if (section == StatsSection::Skaters) {
        return kSkaterColumns;
    }
    return kGoalieColumns;
}

std::string_view columnHeading(StatsColumn column) {
    return info(column).heading;
}

std::string_view columnMeaning(StatsSection section, StatsColumn column) {
    if (column != Pctg) {
        return info(column).meaning;
    }
    return section == StatsSection::Skaters
               ? "shooting percentage: goals per 100 shots"
               : "save percentage: the share of shots against that were not goals against";
}

std::string_view columnWords(StatsSection section, StatsColumn column) {
    if (column != Pctg) {
        return info(column).words;
    }
    return section == StatsSection::Skaters ? "shooting percentage" : "save percentage";
}

std::string sectionColumnsExplained(StatsSection section) {
    std::string lines;
    for (const StatsColumn column : sectionColumns(section)) {
        if (!lines.empty()) {
            lines += '\n';
        }
        lines +=
            std::string(columnHeading(column)) + ": " + std::string(columnMeaning(section, column));
    }
    return lines;
}

// The end positions of each heading are worked out once, on the first call.
std::optional<StatsColumn> columnAtCharacter(StatsSection section, std::size_t at) {
    static const std::vector<std::size_t> skaterEnds = columnEnds(kSkaterHeading, kSkaterColumns);
    static const std::vector<std::size_t> goalieEnds = columnEnds(kGoalieHeading, kGoalieColumns);
    const auto& ends = section == StatsSection::Skaters ? skaterEnds : goalieEnds;
    // The first end greater than `at` marks the column. With ends 2, 5 and 27, characters 0 and 1
    // give the first column, and characters 2 to 4 give the second, so the blanks before a label
    // belong to its column.
    const auto end = std::upper_bound(ends.begin(), ends.end(), at);
    // A character past the last label's end is under no column.
    if (end == ends.end()) {
        return std::nullopt;
    }
    return sectionColumns(section)[static_cast<std::size_t>(end - ends.begin())];
}

namespace {

LeagueText nameWithoutPadding(const LeagueText& name) {
    // For a name of only blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // result is empty.
    return LeagueText(name.bytes().substr(0, name.bytes().find_last_not_of(' ') + 1));
}

}  // namespace

std::string columnText(const StatsSlot& slot, StatsColumn column) {
    switch (column) {
        case Ps:
            // A blank position letter shows as an empty cell.
            return slot.positionLetter == ' ' ? "" : std::string(1, slot.positionLetter);
        case Player:
            return utf8FromLeagueText(nameWithoutPadding(slot.playerName));
        case Pctg:
            // The same per-mille number is written with one decimal place for a skater and three
            // for a goalie.
            return decimalText(slot.percentagePerMille, slot.isGoalie() ? 3 : 1);
        case GAA:
            return decimalText(slot.averageHundredths, 2);
        default:
            // Ps and Player never reach this case, so their 0 from columnValue is never shown.
            return std::to_string(columnValue(slot, column));
    }
}

// Each entry of `players` must index `slots`. The keys are read once per player, not once per
// comparison. The order is highest first, and the stable sort keeps players with equal values in
// the order they came in.
void orderByColumn(std::vector<std::size_t>& players, const std::vector<StatsSlot>& slots,
                   StatsColumn column) {
    std::vector<std::pair<long long, std::size_t>> keyed;
    keyed.reserve(players.size());
    for (const std::size_t player : players) {
        keyed.emplace_back(columnValue(slots[player], column), player);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Writes the indices back in place; `keyed` has exactly one entry per player.
    std::transform(keyed.begin(), keyed.end(), players.begin(),
                   [](const auto& entry) { return entry.second; });
}

const std::vector<StatsSortChoice>& statsSortChoices() {
    // Built once, on the first call, and shared by every later call.
    static const std::vector<StatsSortChoice> choices = [] {
        // The standard order comes first and names no section; it carries PTS as its column.
        std::vector<StatsSortChoice> all = {{"Standard order", std::nullopt, PTS}};
        for (const auto& [section, word] : {std::pair{StatsSection::Skaters, "Skaters by "},
                                            std::pair{StatsSection::Goalies, "Goalies by "}}) {
            for (const StatsColumn column : sectionColumns(section)) {
                // Leaves 13 skater and 11 goalie choices, so with the standard order the list has
                // 25 entries.
                if (isSortable(column)) {
                    all.push_back({word + std::string(columnHeading(column)), section, column});
                }
            }
        }
        return all;
    }();
    return choices;
}

}  // namespace mur
