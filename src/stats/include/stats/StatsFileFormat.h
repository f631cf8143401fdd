#pragma once

#include <cstddef>
#include <cstdint>

namespace mur::statsfile {

// The statistics file is a run of 40-byte player records without a header, ended by the first
// record whose first byte is below 30. Two-byte numbers are little-endian.
inline constexpr std::size_t kRecordSize = 40;
inline constexpr std::uint8_t kEndMarkBelow = 30;

inline constexpr std::size_t kNameOffset = 0;
inline constexpr std::size_t kNameSize = 21;
inline constexpr std::size_t kTeamOffset = 22;  // the team's league slot
inline constexpr std::size_t kJerseyOffset = 23;
inline constexpr std::size_t kPositionOffset = 24;  // low four bits: 0 C, 1 L, 2 R, 3 D, 4 G

// Skaters.
inline constexpr std::size_t kGamesOffset = 25;  // GP, then G, A, PP, SH, GW, GT, FG
inline constexpr std::size_t kSkaterCountsSize = 8;
inline constexpr std::size_t kGoalsOffset = 26;
inline constexpr std::size_t kAssistsOffset = 27;
inline constexpr std::size_t kPlusMinusFirstOffset = 33;
inline constexpr std::size_t kShotsOffset = 34;           // two bytes
inline constexpr std::size_t kPenaltyMinutesOffset = 36;  // two bytes
inline constexpr std::size_t kPlusMinusSecondOffset = 38;

// Goalies: GP, W, L, T, EN at 25..29.
inline constexpr std::size_t kGoalieCountsSize = 5;
inline constexpr std::size_t kEmptyNetOffset = 29;
inline constexpr std::size_t kShotsAgainstOffset = 30;  // two bytes
inline constexpr std::size_t kGoalsAgainstOffset = 32;  // two bytes, empty-net goals included
inline constexpr std::size_t kMinutesOffset = 34;       // two bytes
inline constexpr std::size_t kGoalieWordOffset = 36;    // two bytes, not printed
inline constexpr std::size_t kGoalieByteOffset = 38;    // not printed
inline constexpr std::size_t kShutoutsOffset = 39;

}  // namespace mur::statsfile
