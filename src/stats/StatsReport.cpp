#include "stats/StatsReport.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "league/LeagueSession.h"
#include "league/TextFields.h"
#include "stats/StatsRead.h"
#include "stats/StatsState.h"

namespace mur {
namespace {

// The texts keep a decimal comma; the report prints a point.
std::string withDecimalPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// The row of a player: position, number and name in 27 characters, then `columns`. Its room
// is reserved at once, since a report may hold thousands of rows; only a widened value makes
// it grow.
std::string rowOf(const StatsSlot& slot, std::initializer_list<std::string_view> columns) {
    std::string row;
    row.reserve(kSkaterHeading.size());
    row += ' ';
    row += slot.positionLetter;
    row += ' ';
    row += slot.numberText;
    row += ' ';
    row += slot.playerName;
    for (const std::string_view column : columns) {
        row += column;
    }
    return row;
}

// A saves text is "1,000" or "0,ddd"; the report drops the leading zero of the second.
std::string printedSavePercentage(const std::string& percentage) {
    if (percentage == "1,000") {
        return "1.000";
    }
    return " ." + percentage.substr(std::min<std::size_t>(2, percentage.size()));
}

std::string title(const std::string& teamName, std::string_view what) {
    return std::string(31, ' ') + teamName + std::string(what);
}

struct SortKey {
    long long points;
    long long goals;
    long long negativeGames;  // fewer games played sorts higher
    std::size_t index;

    auto order() const { return std::tie(points, goals, negativeGames); }
};

// Moves players[keys[k].index] to position k, one cycle of the permutation after the other,
// without a second table of players.
void putInOrder(std::vector<StatsSlot>& players, const std::vector<SortKey>& keys) {
    std::vector<bool> placed(players.size(), false);
    for (std::size_t start = 0; start < players.size(); ++start) {
        if (placed[start]) {
            continue;
        }
        StatsSlot carried = std::move(players[start]);
        std::size_t to = start;
        for (std::size_t from = keys[to].index; from != start; from = keys[to].index) {
            players[to] = std::move(players[from]);
            placed[to] = true;
            to = from;
        }
        players[to] = std::move(carried);
        placed[to] = true;
    }
}

}  // namespace

std::string skaterRow(const StatsSlot& slot) {
    const auto& v = slot.values;
    return rowOf(slot, {v[stat::GP], v[stat::G], v[stat::A], " ", v[stat::PTS], v[stat::PlusMinus],
                        v[stat::PIM], v[stat::PP], v[stat::SH], v[stat::GW], v[stat::GT],
                        v[stat::FG], " ", v[stat::S], " ", withDecimalPoint(slot.percentage)});
}

std::string goalieRow(const StatsSlot& slot) {
    const auto& v = slot.values;
    return rowOf(slot, {v[stat::GP], " ", v[stat::MIN], "  ", withDecimalPoint(slot.average),
                        v[stat::W], v[stat::L], v[stat::T], v[stat::EN], v[stat::SO], v[stat::GA],
                        " ", v[stat::SA], " ", printedSavePercentage(slot.percentage)});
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
        keys.push_back(
            {numberValue(v[stat::PTS]), numberValue(v[stat::G]), -numberValue(v[stat::GP]), i});
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const SortKey& a, const SortKey& b) { return a.order() < b.order(); });
    putInOrder(players, keys);
}

void listStatistics(const LeagueSession& league, StatsState& stats) {
    std::vector<std::string>& report = stats.report;
    report.clear();
    const int team = stats.chosenTeam;
    if (!league.directory.isTeam(team)) {
        return;
    }
    const std::string& teamName = league.directory.entries[static_cast<std::size_t>(team)].teamName;
    const std::vector<StatsSlot>& players = stats.records[team].players;
    report.reserve(players.size() + 5);
    report.push_back(title(teamName, " player stats"));
    report.emplace_back(kSkaterHeading);
    bool goalieHeadingDone = false;
    for (auto slot = players.rbegin(); slot != players.rend(); ++slot) {
        if (!slot->isGoalie()) {
            report.push_back(skaterRow(*slot));
            continue;
        }
        if (!goalieHeadingDone) {
            report.emplace_back(" ");
            report.push_back(title(teamName, " goalie stats"));
            report.emplace_back(kGoalieHeading);
            goalieHeadingDone = true;
        }
        report.push_back(goalieRow(*slot));
    }
}

void showTeamStatistics(const LeagueSession& league, StatsState& stats, UserPrompt& prompt,
                        int row) {
    if (!league.directory.isTeam(row)) {
        return;
    }
    stats.chosenTeam = row;
    readStatistics(league, stats, prompt, row);
    sortStatistics(league, stats, row);
    listStatistics(league, stats);
}

}  // namespace mur
