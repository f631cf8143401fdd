#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stats/StatsState.h"

namespace mur {

// The columns of a section in the order of its heading.
std::span<const StatsColumn> sectionColumns(StatsSection section);

// The column's label in the heading lines ("PTS", "+/-", "G.A.A").
std::string_view columnHeading(StatsColumn column);

// What a column of a section means, in words, as far as the statistics file tells.
std::string_view columnMeaning(StatsSection section, StatsColumn column);

// The column as a screen reader names it before a player's value: "games played", "plus/minus",
// "save percentage"; the file's name where it tells no more ("PP").
std::string_view columnWords(StatsSection section, StatsColumn column);

// The section's columns in the order of its heading, one line each: "GP: games played".
std::string sectionColumnsExplained(StatsSection section);

// The column under character `at` of the section's heading line: every column reaches from the
// end of the column before it to the last letter of its own label, the player's name to the
// end of the name field. Nothing left of the first column or right of the last.
std::optional<StatsColumn> columnAtCharacter(StatsSection section, std::size_t at);

// The player's value in a column, as plain text for a spreadsheet: numbers in decimal, with
// a decimal point for the averages and percentages (13.5, 2.50, 0.917); the name without its
// padding, in UTF-8; the position letter, or nothing when the position is not known.
std::string columnText(const StatsSlot& slot, StatsColumn column);

// Orders `players` (indices into `slots`) by `column`, highest first, keeping the order of
// players with equal values.
void orderByColumn(std::vector<std::size_t>& players, const std::vector<StatsSlot>& slots,
                   StatsColumn column);

// One entry of the "Sort by" choice: a section and the column to order it by, or, without a
// section, both sections in the standard order.
struct StatsSortChoice {
    std::string label;
    std::optional<StatsSection> section;
    StatsColumn column = StatsColumn::PTS;
};

// "Standard order", then "Skaters by ..." for each sortable skater column and "Goalies by ..."
// for each sortable goalie column.
const std::vector<StatsSortChoice>& statsSortChoices();

}  // namespace mur
