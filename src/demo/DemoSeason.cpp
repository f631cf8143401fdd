/*
 * Invents one player's season line and hands it to the stats builder as a goalie's or a skater's
 * line, chosen by the position code modulo 16. Each count is drawn below a bound taken from
 * earlier draws, which is how goals stay within shots, losses within games less wins, and
 * power-play goals within goals. Every byte field passes through byte(), so a count above 255 is
 * stored as 255.
 */
#include "DemoSeason.h"

#include <algorithm>

namespace mur::build {

namespace {

constexpr std::uint8_t kGoalie = 4;

// Caps rather than wraps, so 300 becomes 255.
std::uint8_t byte(unsigned value) {
    return static_cast<std::uint8_t>(std::min(value, 255u));
}

// The file keeps plus/minus as two bytes whose sum s stands for s, or for s - 256 when s lies
// in 151..255; a negative value is therefore stored as 256 plus it, split over the two bytes.
void putPlusMinus(SkaterStats& stats, int plusMinus) {
    // For -5 the sum is 251, split as 125 and 126, and 251 lies in 151..255, so it reads back as
    // -5; for +20 the bytes are 10 and 10.
    const unsigned sum = static_cast<unsigned>(plusMinus < 0 ? 256 + plusMinus : plusMinus);
    stats.plusMinusFirst = byte(sum / 2);
    stats.plusMinusSecond = byte(sum - sum / 2);
}

SkaterStats skaterSeason(DemoRandom& random, unsigned games) {
    SkaterStats s;
    s.games = byte(games);
    // The first term is at most 3 × games and the second at most games, so shots stay within 4 ×
    // games.
    const unsigned shots = games * random.below(4) + random.below(games + 1);
    // At most 19 percent of shots, so goals never exceed shots.
    const unsigned goals = std::min(shots * random.below(20) / 100, 255u);
    s.shots = static_cast<std::uint16_t>(shots);
    s.goals = byte(goals);
    s.assists = byte(random.below(games + 1) + random.below(goals + 1));
    s.powerPlay = byte(random.below(goals / 3 + 1));
    s.shortHanded = byte(random.below((goals - s.powerPlay) / 6 + 1));
    s.gameWinners = byte(random.below(goals / 4 + 1));
    s.gameTyers = byte(random.below((goals - s.gameWinners) / 6 + 1));
    s.firstGoals = byte(random.below(goals / 4 + 1));
    s.penaltyMinutes = static_cast<std::uint16_t>(2 * random.below(games * 2 + 1));
    // A player without games keeps a plus/minus of 0.
    putPlusMinus(s, games == 0 ? 0 : random.between(-15, 20));
    return s;
}

GoalieStats goalieSeason(DemoRandom& random, unsigned games) {
    GoalieStats g;
    g.games = byte(games);
    g.wins = byte(random.below(games + 1));
    // Losses are at most the games not won, and ties at most half of what remains.
    g.losses = byte(random.below(games - g.wins + 1u));
    g.ties = byte(random.below((games - g.wins - g.losses) / 2 + 1u));
    const unsigned shotsAgainst = games * static_cast<unsigned>(random.between(22, 34));
    const unsigned goalsAgainst = shotsAgainst * static_cast<unsigned>(random.between(6, 12)) / 100;
    g.shotsAgainst = static_cast<std::uint16_t>(shotsAgainst);
    g.goalsAgainst = static_cast<std::uint16_t>(goalsAgainst);
    // There are at most 3 empty-net goals, and never more than goals against.
    g.emptyNet = byte(std::min(goalsAgainst, random.below(4)));
    // A goalie is now and then pulled for an extra skater or relieved.
    g.minutes = static_cast<std::uint16_t>(games * 60 - random.below(games * 4 + 1));
    g.shutouts = byte(random.below(g.wins / 5u + 1));
    return g;
}

}  // namespace

void addSeason(StatsFileBuilder& stats, DemoRandom& random, std::string_view name,
               std::uint8_t team, std::uint8_t jersey, std::uint8_t code, std::uint8_t games) {
    if (code % 16 == kGoalie) {
        stats.goalie(name, team, jersey, code, goalieSeason(random, games));
    } else {
        stats.skater(name, team, jersey, code, skaterSeason(random, games));
    }
}

}  // namespace mur::build
