#include "stats/StatsColumns.h"

#include <algorithm>
#include <array>

#include "stats/StatsReport.h"
#include "stats/StatsValues.h"

namespace mur {
namespace {

using enum StatsColumn;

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
        from = heading.find(label, from) + label.size();
        ends.push_back(column == Player ? kNameEnd : from);
    }
    return ends;
}

}  // namespace

std::span<const StatsColumn> sectionColumns(StatsSection section) {
    if (section == StatsSection::Skaters) {
        return kSkaterColumns;
    }
    return kGoalieColumns;
}

std::string_view columnHeading(StatsColumn column) {
    switch (column) {
        case Ps:
            return "Ps";
        case Number:
            return "#";
        case Player:
            return "Player";
        case GP:
            return "GP";
        case Pctg:
            return "Pctg";
        case G:
            return "G";
        case A:
            return "A";
        case PTS:
            return "PTS";
        case PlusMinus:
            return "+/-";
        case PIM:
            return "PIM";
        case PP:
            return "PP";
        case SH:
            return "SH";
        case GW:
            return "GW";
        case GT:
            return "GT";
        case FG:
            return "FG";
        case S:
            return "S";
        case MIN:
            return "MIN";
        case GAA:
            return "G.A.A";
        case W:
            return "W";
        case L:
            return "L";
        case T:
            return "T";
        case EN:
            return "EN";
        case SO:
            return "SO";
        case GA:
            return "GA";
        case SA:
            return "SA";
    }
    return {};
}

std::optional<StatsColumn> columnAtCharacter(StatsSection section, std::size_t at) {
    static const std::vector<std::size_t> skaterEnds = columnEnds(kSkaterHeading, kSkaterColumns);
    static const std::vector<std::size_t> goalieEnds = columnEnds(kGoalieHeading, kGoalieColumns);
    const auto& ends = section == StatsSection::Skaters ? skaterEnds : goalieEnds;
    const auto end = std::upper_bound(ends.begin(), ends.end(), at);
    if (end == ends.end()) {
        return std::nullopt;
    }
    return sectionColumns(section)[static_cast<std::size_t>(end - ends.begin())];
}

bool isSortable(StatsColumn column) {
    return column != Ps && column != Number && column != Player;
}

namespace {

// The number a column holds for the player: the values as read, the averages and percentages
// in their units (hundredths, per-mille).
long long columnValue(const StatsSlot& slot, StatsColumn column) {
    switch (column) {
        case Number:
            return slot.number;
        case Pctg:
            return slot.percentagePerMille;
        case GAA:
            return slot.averageHundredths;
        case GP:
            return slot.values[stat::GP];
        case G:
            return slot.values[stat::G];
        case A:
            return slot.values[stat::A];
        case PTS:
            return slot.values[stat::PTS];
        case PlusMinus:
            return slot.values[stat::PlusMinus];
        case PIM:
            return slot.values[stat::PIM];
        case PP:
            return slot.values[stat::PP];
        case SH:
            return slot.values[stat::SH];
        case GW:
            return slot.values[stat::GW];
        case GT:
            return slot.values[stat::GT];
        case FG:
            return slot.values[stat::FG];
        case S:
            return slot.values[stat::S];
        case MIN:
            return slot.values[stat::MIN];
        case W:
            return slot.values[stat::W];
        case L:
            return slot.values[stat::L];
        case T:
            return slot.values[stat::T];
        case EN:
            return slot.values[stat::EN];
        case SO:
            return slot.values[stat::SO];
        case GA:
            return slot.values[stat::GA];
        case SA:
            return slot.values[stat::SA];
        case Ps:
        case Player:
            return 0;
    }
    return 0;
}

}  // namespace

std::string columnText(const StatsSlot& slot, StatsColumn column) {
    switch (column) {
        case Ps:
            return slot.positionLetter == ' ' ? "" : std::string(1, slot.positionLetter);
        case Player:
            return slot.playerName.substr(0, slot.playerName.find_last_not_of(' ') + 1);
        case Pctg:
            return decimalText(slot.percentagePerMille, slot.isGoalie() ? 3 : 1);
        case GAA:
            return decimalText(slot.averageHundredths, 2);
        default:
            return std::to_string(columnValue(slot, column));
    }
}

void orderByColumn(std::vector<std::size_t>& players, const std::vector<StatsSlot>& slots,
                   StatsColumn column) {
    std::vector<std::pair<long long, std::size_t>> keyed;
    keyed.reserve(players.size());
    for (const std::size_t player : players) {
        keyed.emplace_back(columnValue(slots[player], column), player);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::transform(keyed.begin(), keyed.end(), players.begin(),
                   [](const auto& entry) { return entry.second; });
}

const std::vector<StatsSortChoice>& statsSortChoices() {
    static const std::vector<StatsSortChoice> choices = [] {
        std::vector<StatsSortChoice> all = {{"Standard order", std::nullopt, PTS}};
        for (const auto& [section, word] : {std::pair{StatsSection::Skaters, "Skaters by "},
                                            std::pair{StatsSection::Goalies, "Goalies by "}}) {
            for (const StatsColumn column : sectionColumns(section)) {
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
