#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mur {

// The five positions, in the order of their codes 0 to 4 in every league file.
enum class Position : std::uint8_t { C = 0, L = 1, R = 2, D = 3, G = 4 };
inline constexpr std::array<Position, 5> kPositions = {Position::C, Position::L, Position::R,
                                                       Position::D, Position::G};

constexpr std::size_t index(Position position) {
    return static_cast<std::size_t>(position);
}

// The letter the lists and the files show for a position; a blank for none.
constexpr char positionLetter(std::optional<Position> position) {
    constexpr std::array<char, 5> kLetters = {'C', 'L', 'R', 'D', 'G'};
    return position ? kLetters[index(*position)] : ' ';
}

// A position as a screen reader says it: "centre", "left wing"; "no position" for none.
constexpr std::string_view positionWords(std::optional<Position> position) {
    constexpr std::array<std::string_view, 5> kWords = {"centre", "left wing", "right wing",
                                                        "defenceman", "goalie"};
    return position ? kWords[index(*position)] : "no position";
}

// Players of a position, as the counters of the players dressed name them: "centres",
// "defencemen".
constexpr std::string_view positionPlural(Position position) {
    constexpr std::array<std::string_view, 5> kPlural = {"centres", "left wings", "right wings",
                                                         "defencemen", "goalies"};
    return kPlural[index(position)];
}

// The position of a code 0 to 4; none for any other.
constexpr std::optional<Position> positionOfCode(unsigned code) {
    return code < kPositions.size() ? std::optional(kPositions[code]) : std::nullopt;
}

}  // namespace mur
