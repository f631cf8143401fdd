#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "lines/GameState.h"

namespace mur {

// The five line boxes of a column of the Lines window show, top to bottom, the places of a
// five-player line: C, L, R, upper D, lower D.
inline constexpr std::array<Position, kPlacesPerSlotLine> kBoxPositions = {
    Position::C, Position::L, Position::R, Position::D, Position::D};

// The box row (0..4) that place `place` of a line of `situation` shows, none for a place the
// situation's lines do not have. A shorter line lacks its last wings: a four-player line is C,
// L, D, D and a three-player line C, D, D, its defence pair in the two D rows.
constexpr std::optional<std::size_t> boxRowOfPlace(std::size_t situation, std::size_t place) {
    if (situation >= kPlacesPerLine.size() || place >= kPlacesPerLine[situation]) {
        return std::nullopt;
    }
    const std::size_t players = kPlacesPerLine[situation];
    return place < players - 2 ? place : place + (kPlacesPerSlotLine - players);
}

// The place of a line of `situation` that box row `row` (0..4) shows, none for a wing the
// situation's lines lack.
constexpr std::optional<std::size_t> placeOfBoxRow(std::size_t situation, std::size_t row) {
    for (std::size_t place = 0; place < kPlacesPerSlotLine; ++place) {
        if (boxRowOfPlace(situation, place) == row) {
            return place;
        }
    }
    return std::nullopt;
}

// The position that plays place `place` of a line of `situation`, none for a place the
// situation's lines do not have.
constexpr std::optional<Position> placePosition(std::size_t situation, std::size_t place) {
    const auto row = boxRowOfPlace(situation, place);
    return row ? std::optional(kBoxPositions[*row]) : std::nullopt;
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

// What names box row `row` (0..4): the defence pair is the "upper D" and the "lower D", the
// others are their position's letter ("C") or, for a screen reader, its words ("left wing").
enum class RowNaming { Letter, Words };
std::string boxRowName(std::size_t row, RowNaming naming);

}  // namespace mur
