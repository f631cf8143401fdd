#pragma once

#include <cstddef>
#include <cstdint>

namespace mur {

// The pro and farm league files hold 48 team records of 934 bytes each, record k at byte
// offset k * 934. The same record number locates a team in every league file.
namespace league {
inline constexpr std::size_t kRecordSize = 934;
inline constexpr std::size_t kRecordCount = 48;
inline constexpr std::size_t kFileSize = kRecordSize * kRecordCount;  // 44832

inline constexpr std::size_t kTeamNameOffset = 0;
inline constexpr std::size_t kTeamNameSize = 11;
inline constexpr std::size_t kCoachRatingOffset = 11;
inline constexpr std::size_t kCoachNameOffset = 12;
inline constexpr std::size_t kCoachNameSize = 21;
inline constexpr std::size_t kRosterSlots = 25;
inline constexpr std::size_t kPlayerNameOffset = 34;
inline constexpr std::size_t kPlayerNameStride = 22;  // 21 name bytes and one byte never touched
inline constexpr std::size_t kPlayerNameSize = 21;
inline constexpr std::size_t kJerseyOffset = 584;
inline constexpr std::size_t kPositionHandOffset = 609;
inline constexpr std::size_t kRatingBlockOffset = 634;
inline constexpr std::size_t kRatingBlockSize =
    12;  // eleven ratings, then the injury/condition byte
inline constexpr std::size_t kRatingCount = 11;

// The start-up flag is the very last byte of the record area (offset 933 of record 47).
inline constexpr std::size_t kLeagueFlagOffset = kFileSize - 1;

// A rating byte of 255 stands for a missing rating; goalies carry it in Ck and Sh.
inline constexpr std::uint8_t kMissingRating = 255;

constexpr std::size_t recordOffset(std::size_t leagueSlot) {
    return leagueSlot * kRecordSize;
}
constexpr std::size_t playerNameOffset(std::size_t slot) {
    return kPlayerNameOffset + kPlayerNameStride * slot;
}
constexpr std::size_t ratingOffset(std::size_t slot, std::size_t rating) {
    return kRatingBlockOffset + kRatingBlockSize * slot + rating;
}
}  // namespace league

// Organisations: 0 is the pro club, 1 its farm club. The pro league file holds the pro club,
// the farm league file the farm club.
enum class Organisation : std::uint8_t { Pro = 0, Farm = 1 };
using enum Organisation;

constexpr std::size_t index(Organisation organisation) {
    return static_cast<std::size_t>(organisation);
}

}  // namespace mur
