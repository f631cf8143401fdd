#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "lines/GameState.h"

namespace mur {

// The position that plays place `place` of a line of `situation`: a five-player line is C, L,
// R, D, D, a four-player line C, L, D, D and a three-player line C, D, D. None for a place the
// situation's lines do not have.
constexpr std::optional<Position> placePosition(std::size_t situation, std::size_t place) {
    constexpr std::array<Position, 5> kFive = {Position::C, Position::L, Position::R, Position::D,
                                               Position::D};
    constexpr std::array<Position, 4> kFour = {Position::C, Position::L, Position::D, Position::D};
    constexpr std::array<Position, 3> kThree = {Position::C, Position::D, Position::D};
    if (situation >= kPlacesPerLine.size() || place >= kPlacesPerLine[situation]) {
        return std::nullopt;
    }
    switch (kPlacesPerLine[situation]) {
        case 3:
            return kThree[place];
        case 4:
            return kFour[place];
        default:
            return kFive[place];
    }
}

// How many places before `place` in its line play the same position: 0 for the upper D, 1 for
// the lower.
constexpr std::size_t placeRank(std::size_t situation, std::size_t place) {
    std::size_t rank = 0;
    for (std::size_t before = 0; before < place; ++before) {
        if (placePosition(situation, before) == placePosition(situation, place)) {
            ++rank;
        }
    }
    return rank;
}

// The place of a line of `situation` that the `rank`-th player of `position` plays, if any.
constexpr std::optional<std::size_t> placeOf(std::size_t situation, Position position,
                                             std::size_t rank) {
    for (std::size_t place = 0; place < kPlacesPerSlotLine; ++place) {
        if (placePosition(situation, place) == position && placeRank(situation, place) == rank) {
            return place;
        }
    }
    return std::nullopt;
}

// Whether a sheet entry holds a player: neither empty nor the mark of a missing place.
constexpr bool holdsPlayer(std::uint8_t value) {
    return value != 0 && value != kNoSlot;
}

}  // namespace mur
