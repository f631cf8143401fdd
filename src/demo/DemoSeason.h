#pragma once

#include <cstdint>
#include <string_view>

#include "DemoRandom.h"
#include "demo/StatsFileBuilder.h"

namespace mur::build {

// Appends an invented but consistent season line for one player who took part in `games` of
// his team's games: a goalie when the position code (modulo 16) is 4, else a skater. Goals
// never exceed shots, goals against never exceed shots against, empty-net goals never exceed
// goals against, and a goalie plays about 60 minutes a game.
void addSeason(StatsFileBuilder& stats, DemoRandom& random, std::string_view name,
               std::uint8_t team, std::uint8_t jersey, std::uint8_t code, std::uint8_t games);

}  // namespace mur::build
