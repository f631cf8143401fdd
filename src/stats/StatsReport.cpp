/*
 * Builds the statistics window's text report from a team's StatsRecord and reorders it when the
 * manager asks. showTeamStatistics reads the file, sortStatistics puts the record in ascending
 * standard order, and listStatistics rebuilds the report rows together with their matching
 * ReportLine entries. It reads players from the last up, so the standard order shows highest
 * first. chooseStatisticsSort and clickStatisticsHeading only change stats.order and list again.
 * Each player row is one fixed-width line: a 27-character start, then values right-aligned in
 * fixed widths.
 */
#include "stats/StatsReport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "league/LeagueSession.h"
#include "stats/StatsColumns.h"
#include "stats/StatsRead.h"
#include "stats/StatsState.h"
#include "stats/StatsValues.h"

namespace mur {
namespace {

// Every count column is four characters wide, so a value of up to three digits keeps a blank
// before it: 12 becomes "  12" and -3 becomes "  -3".
constexpr std::size_t kValueWidth = 4;

// Appends `value` in plain decimal, right-aligned in `width`; a wider number is kept whole.
void appendRightAligned(std::string& row, long long value, std::size_t width) {
    std::array<char, 24> digits{};
    // 24 characters hold any long long, which is at most 19 digits and a sign, so to_chars cannot
    // run out of room here.
    const auto end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    const auto length = static_cast<std::size_t>(end - digits.begin());
    // This only pads. A value as wide as the field or wider, such as 12345 in width 4, is appended
    // whole and shifts the rest of the row right.
    if (length < width) {
        row.append(width - length, ' ');
    }
    row.append(digits.data(), length);
}

void appendValues(std::string& row, const StatsSlot& slot,
                  std::initializer_list<std::size_t> values) {
    for (const std::size_t value : values) {
        appendRightAligned(row, slot.values[value], kValueWidth);
    }
}

// Appends `units` of 1/10^decimals with a decimal point, right-aligned in 5 characters; a
// wider number is kept whole.
void appendDecimal(std::string& row, long long units, std::size_t decimals) {
    const std::string text = decimalText(units, decimals);
    // The padding is 5 less the text's length, floored at 0: 135 tenths gives "13.5" and one
    // blank, while 1000 gives "100.0" and none.
    row.append(5 - std::min<std::size_t>(5, text.size()), ' ');
    row += text;
}

// "1.000" for every shot saved, otherwise a blank and the fraction without its leading 0.
void appendSaves(std::string& row, int perMille) {
    if (perMille >= 1000) {
        row += "1.000";
        return;
    }
    // 917 gives "0.917", which loses its leading 0 to become " .917", the same 5 characters as
    // "1.000".
    row += ' ';
    row += decimalText(perMille, 3).substr(1);
}

// Position, number and name in the 27 characters that begin every player row. The row's room
// is reserved at once, since a report may hold thousands of rows; only a widened value makes
// it grow.
std::string rowStart(const StatsSlot& slot) {
    std::string row;
    // Goalie rows are shorter than the skater heading, so this one reserve covers both kinds of
    // row.
    row.reserve(kSkaterHeading.size());
    row += ' ';
    row += slot.positionLetter;
    row += ' ';
    appendRightAligned(row, slot.number, 2);
    row += ' ';
    row += slot.playerName.bytes();
    return row;
}

LeagueText title(const LeagueText& teamName, std::string_view what) {
    // 31 blanks come before the team's name, then `what`, such as " player stats".
    return LeagueText(std::string(31, ' ')) + teamName + LeagueText(what);
}

struct SortKey {
    int points;
    int goals;
    int negativeGames;  // fewer games played sorts higher
    std::size_t index;

    // Compares lexicographically: points first, goals only on equal points, then games. The index
    // is left out so that stable_sort keeps file order among equals.
    auto order() const { return std::tie(points, goals, negativeGames); }
};

// Moves players[keys[k].index] to position k, one cycle of the permutation after the other,
// without a second table of players.
void putInOrder(std::vector<StatsSlot>& players, const std::vector<SortKey>& keys) {
    // keys must hold each index from 0 to players.size() - 1 exactly once, as sortStatistics
    // builds them; placed marks the positions already filled.
    std::vector<bool> placed(players.size(), false);
    for (std::size_t start = 0; start < players.size(); ++start) {
        if (placed[start]) {
            continue;
        }
        StatsSlot carried = std::move(players[start]);
        std::size_t to = start;
        // Walks one cycle. With indices {2, 0, 1}, position 0 takes player 2, then position 2
        // takes player 1, and the cycle ends when the next source is start, whose player was
        // carried out first.
        for (std::size_t from = keys[to].index; from != start; from = keys[to].index) {
            players[to] = std::move(players[from]);
            placed[to] = true;
            to = from;
        }
        // The carried player fills the last hole of the cycle: position 1 in that example, so the
        // order becomes players 2, 0, 1.
        players[to] = std::move(carried);
        placed[to] = true;
    }
}

}  // namespace

LeagueText skaterRow(const StatsSlot& slot) {
    using namespace stat;
    std::string row = rowStart(slot);
    appendValues(row, slot, {GP, G, A});
    row += ' ';
    appendValues(row, slot, {PTS, PlusMinus, PIM, PP, SH, GW, GT, FG});
    row += ' ';
    appendValues(row, slot, {S});
    row += ' ';
    appendDecimal(row, slot.percentagePerMille, 1);
    return LeagueText(std::move(row));
}

LeagueText goalieRow(const StatsSlot& slot) {
    using namespace stat;
    std::string row = rowStart(slot);
    appendValues(row, slot, {GP});
    row += ' ';
    appendValues(row, slot, {MIN});
    row += "  ";
    appendDecimal(row, slot.averageHundredths, 2);
    appendValues(row, slot, {W, L, T, EN, SO, GA});
    row += ' ';
    appendValues(row, slot, {SA});
    row += ' ';
    appendSaves(row, slot.percentagePerMille);
    return LeagueText(std::move(row));
}

void sortStatistics(const LeagueSession& league, StatsState& stats, int team) {
    if (!league.directory.isTeam(team)) {
        return;
    }
    std::vector<StatsSlot>& players = stats.records[team].players;
    std::vector<SortKey> keys;
    keys.reserve(players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto& v = players[i].values;
        // GP is negated so that, sorting ascending like the others, fewer games sort later and so
        // nearer the top once listed from the last up. For a goalie, G is the same slot as W.
        keys.push_back({v[stat::PTS], v[stat::G], -v[stat::GP], i});
    }
    // stable_sort keeps file order among players equal in all three keys.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const SortKey& a, const SortKey& b) { return a.order() < b.order(); });
    putInOrder(players, keys);
}

void listStatistics(const LeagueSession& league, StatsState& stats) {
    // Counted even when no team is chosen, because the report is emptied below and a window must
    // notice that change.
    ++stats.listings;
    stats.report.clear();
    stats.lines.clear();
    const int team = stats.chosenTeam;
    if (!league.directory.isTeam(team)) {
        return;
    }
    const LeagueText& teamName = league.directory.entries[static_cast<std::size_t>(team)].teamName;
    const std::vector<StatsSlot>& players = stats.records[team].players;
    // From the last player up: the standard order, highest first.
    std::vector<std::size_t> skaters;
    std::vector<std::size_t> goalies;
    // i-- > 0 stops after index 0 without wrapping the unsigned counter, and runs no time at all
    // on an empty record.
    for (std::size_t i = players.size(); i-- > 0;) {
        (players[i].isGoalie() ? goalies : skaters).push_back(i);
    }
    orderByColumn(skaters, players, stats.order.skaters);
    orderByColumn(goalies, players, stats.order.goalies);

    // The 5 are the lines beyond the players: the skater title and heading, then the blank line,
    // goalie title and goalie heading.
    stats.report.reserve(players.size() + 5);
    stats.lines.reserve(players.size() + 5);
    // Pushing the row and its line together keeps report and lines the same length, so a report
    // row's index finds its ReportLine in clickStatisticsHeading.
    const auto add = [&stats](LeagueText row, ReportLine::Kind kind, StatsSection section,
                              std::size_t player = 0) {
        stats.report.push_back(std::move(row));
        stats.lines.push_back({kind, section, player});
    };
    using enum ReportLine::Kind;
    add(title(teamName, " player stats"), Title, StatsSection::Skaters);
    add(LeagueText(kSkaterHeading), Heading, StatsSection::Skaters);
    for (const std::size_t player : skaters) {
        add(skaterRow(players[player]), Player, StatsSection::Skaters, player);
    }
    if (goalies.empty()) {
        return;
    }
    add(LeagueText(" "), Blank, StatsSection::Goalies);
    add(title(teamName, " goalie stats"), Title, StatsSection::Goalies);
    add(LeagueText(kGoalieHeading), Heading, StatsSection::Goalies);
    for (const std::size_t player : goalies) {
        add(goalieRow(players[player]), Player, StatsSection::Goalies, player);
    }
}

void chooseStatisticsSort(const LeagueSession& league, StatsState& stats, std::size_t choice) {
    const auto& choices = statsSortChoices();
    if (choice >= choices.size()) {
        return;
    }
    const StatsSortChoice& chosen = choices[choice];
    // A choice without a section is the standard order: both sections go back to their defaults,
    // PTS and W.
    if (!chosen.section) {
        stats.order = StatsOrder{};
    } else if (*chosen.section == StatsSection::Skaters) {
        stats.order.skaters = chosen.column;
    } else {
        stats.order.goalies = chosen.column;
    }
    stats.sortChoice = choice;
    listStatistics(league, stats);
}

void clickStatisticsHeading(const LeagueSession& league, StatsState& stats, std::size_t row,
                            std::size_t character) {
    if (row >= stats.lines.size() || stats.lines[row].kind != ReportLine::Kind::Heading) {
        return;
    }
    const StatsSection section = stats.lines[row].section;
    const auto column = columnAtCharacter(section, character);
    // Characters left of the first column or right of the last name no column.
    if (!column) {
        return;
    }
    const auto& choices = statsSortChoices();
    const auto chosen = std::find_if(choices.begin(), choices.end(), [&](const auto& choice) {
        return choice.section == section && choice.column == *column;
    });
    // A column with no "Sort by" choice leaves the order and the report unchanged.
    if (chosen != choices.end()) {
        chooseStatisticsSort(league, stats, static_cast<std::size_t>(chosen - choices.begin()));
    }
}

void showTeamStatistics(const LeagueSession& league, StatsState& stats, UserPrompt& prompt,
                        int row) {
    if (!league.directory.isTeam(row)) {
        return;
    }
    stats.chosenTeam = row;
    // Read, sort and list must run in this order: the listing's standard order relies on the
    // record being ascending, and sortStatistics relies on the freshly read players.
    readStatistics(league, stats, prompt, row);
    sortStatistics(league, stats, row);
    listStatistics(league, stats);
}

}  // namespace mur
