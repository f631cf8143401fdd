#pragma once

#include <cstddef>

namespace mur::simlines {

// The simulator lines file holds one 132-byte record per league slot, record n at offset
// n * 132: the dressed players' numbers, their game positions (a byte above 15 stands for
// itself less 16), the 90 line slots and the starting goalie; the last byte is unused.
inline constexpr std::size_t kRecordSize = 132;
inline constexpr std::size_t kNumbersOffset = 0;
inline constexpr std::size_t kPositionsOffset = 20;
inline constexpr std::size_t kSlotsOffset = 40;
inline constexpr std::size_t kStartingGoalieOffset = 130;
inline constexpr std::size_t kEntries = 20;
inline constexpr std::size_t kSlots = 90;

}  // namespace mur::simlines
