#include "stats/StatsReport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "league/Session.h"
#include "stats/StatsRead.h"

namespace mur {
namespace {

constexpr std::size_t kValueWidth = 4;

// Appends `value` in plain decimal, right-aligned in `width`; a wider number is kept whole.
void appendRightAligned(std::string& row, long long value, std::size_t width) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    const auto length = static_cast<std::size_t>(end - digits.begin());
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

// Appends `value`, from 0 up, with leading zeros to `count` digits.
void appendZeroPadded(std::string& row, long long value, std::size_t count) {
    const std::string text = std::to_string(value);
    row.append(count - std::min(count, text.size()), '0');
    row += text;
}

// Appends `units` of 1/10^decimals with a decimal point, right-aligned in 5 characters; a
// wider number is kept whole.
void appendDecimal(std::string& row, long long units, std::size_t decimals) {
    long long scale = 1;
    for (std::size_t i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    const long long magnitude = std::llabs(units);
    std::string text = (units < 0 ? "-" : "") + std::to_string(magnitude / scale) + ".";
    appendZeroPadded(text, magnitude % scale, decimals);
    row.append(5 - std::min<std::size_t>(5, text.size()), ' ');
    row += text;
}

// "1.000" for every shot saved, otherwise a point and the three digits of the per-mille.
void appendSaves(std::string& row, int perMille) {
    if (perMille >= 1000) {
        row += "1.000";
        return;
    }
    row += " .";
    appendZeroPadded(row, perMille, 3);
}

// Position, number and name in the 27 characters that begin every player row. The row's room
// is reserved at once, since a report may hold thousands of rows; only a widened value makes
// it grow.
std::string rowStart(const StatsSlot& slot) {
    std::string row;
    row.reserve(kSkaterHeading.size());
    row += ' ';
    row += slot.positionLetter;
    row += ' ';
    appendRightAligned(row, slot.number, 2);
    row += ' ';
    row += slot.playerName;
    return row;
}

std::string title(const std::string& teamName, std::string_view what) {
    return std::string(31, ' ') + teamName + std::string(what);
}

struct SortKey {
    int points;
    int goals;
    int negativeGames;  // fewer games played sorts higher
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
    using namespace stat;
    std::string row = rowStart(slot);
    appendValues(row, slot, {GP, G, A});
    row += ' ';
    appendValues(row, slot, {PTS, PlusMinus, PIM, PP, SH, GW, GT, FG});
    row += ' ';
    appendValues(row, slot, {S});
    row += ' ';
    appendDecimal(row, slot.percentagePerMille, 1);
    return row;
}

std::string goalieRow(const StatsSlot& slot) {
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
    return row;
}

void sortStatistics(Session& session, int team) {
    if (!session.directory.isTeam(team)) {
        return;
    }
    std::vector<StatsSlot>& players = session.stats.records[team].players;
    std::vector<SortKey> keys;
    keys.reserve(players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto& v = players[i].values;
        keys.push_back({v[stat::PTS], v[stat::G], -v[stat::GP], i});
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const SortKey& a, const SortKey& b) { return a.order() < b.order(); });
    putInOrder(players, keys);
}

void listStatistics(Session& session) {
    std::vector<std::string>& report = session.stats.report;
    report.clear();
    const int team = session.stats.chosenTeam;
    if (!session.directory.isTeam(team)) {
        return;
    }
    const std::string& teamName =
        session.directory.entries[static_cast<std::size_t>(team)].teamName;
    const std::vector<StatsSlot>& players = session.stats.records[team].players;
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

void showTeamStatistics(Session& session, UserPrompt& prompt, int row) {
    if (!session.directory.isTeam(row)) {
        return;
    }
    session.stats.chosenTeam = row;
    readStatistics(session, prompt, row);
    sortStatistics(session, row);
    listStatistics(session);
}

}  // namespace mur
