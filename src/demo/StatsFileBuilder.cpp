/*
 * Appends fixed-size player records to a growing byte buffer. begin() adds one zeroed record and
 * fills the fields that skaters and goalies share. skater() or goalie() then write the season
 * figures at the format's offsets inside that record, with two-byte values going through putWord.
 * endRecord() appends an all-zero record, and raw() appends the caller's bytes unchanged.
 */
#include "demo/StatsFileBuilder.h"

#include <algorithm>

#include "stats/StatsFileFormat.h"

namespace mur::build {

using namespace statsfile;

std::size_t StatsFileBuilder::begin(std::string_view name, std::uint8_t team, std::uint8_t jersey,
                                    std::uint8_t position) {
    // The new record's offset is the old size, so each call appends. The caller writes its fields
    // relative to the returned offset.
    const std::size_t start = bytes_.size();
    bytes_.resize(start + kRecordSize, 0);
    // Names longer than kNameSize are cut. Shorter ones leave the rest of the field zero from the
    // resize above.
    std::copy_n(name.begin(), std::min(name.size(), kNameSize),
                bytes_.begin() + static_cast<std::ptrdiff_t>(start + kNameOffset));
    bytes_[start + kTeamOffset] = team;
    bytes_[start + kJerseyOffset] = jersey;
    bytes_[start + kPositionOffset] = position;
    return start;
}

void StatsFileBuilder::putWord(std::size_t offset, std::uint16_t value) {
    // Low byte first: 300 (0x012C) is stored as 0x2C, then 0x01.
    bytes_[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes_[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

StatsFileBuilder& StatsFileBuilder::skater(std::string_view name, std::uint8_t team,
                                           std::uint8_t jersey, std::uint8_t position,
                                           const SkaterStats& s) {
    const std::size_t r = begin(name, team, jersey, position);
    // These eight counts are written as one contiguous run of bytes from kGamesOffset, in this
    // order.
    const std::uint8_t counts[] = {s.games,       s.goals,       s.assists,   s.powerPlay,
                                   s.shortHanded, s.gameWinners, s.gameTyers, s.firstGoals};
    std::copy(std::begin(counts), std::end(counts),
              bytes_.begin() + static_cast<std::ptrdiff_t>(r + kGamesOffset));
    bytes_[r + kPlusMinusFirstOffset] = s.plusMinusFirst;
    putWord(r + kShotsOffset, s.shots);
    putWord(r + kPenaltyMinutesOffset, s.penaltyMinutes);
    bytes_[r + kPlusMinusSecondOffset] = s.plusMinusSecond;
    return *this;
}

StatsFileBuilder& StatsFileBuilder::goalie(std::string_view name, std::uint8_t team,
                                           std::uint8_t jersey, std::uint8_t position,
                                           const GoalieStats& g) {
    const std::size_t r = begin(name, team, jersey, position);
    const std::uint8_t counts[] = {g.games, g.wins, g.losses, g.ties, g.emptyNet};
    std::copy(std::begin(counts), std::end(counts),
              bytes_.begin() + static_cast<std::ptrdiff_t>(r + kGamesOffset));
    putWord(r + kShotsAgainstOffset, g.shotsAgainst);
    putWord(r + kGoalsAgainstOffset, g.goalsAgainst);
    putWord(r + kMinutesOffset, g.minutes);
    putWord(r + kGoalieWordOffset, g.unusedWord);
    bytes_[r + kGoalieByteOffset] = g.unusedByte;
    bytes_[r + kShutoutsOffset] = g.shutouts;
    return *this;
}

StatsFileBuilder& StatsFileBuilder::endRecord() {
    // A zeroed record has 0 as its first byte, below 30.
    bytes_.resize(bytes_.size() + kRecordSize, 0);
    return *this;
}

StatsFileBuilder& StatsFileBuilder::raw(const Bytes& record) {
    bytes_.insert(bytes_.end(), record.begin(), record.end());
    return *this;
}

StatsFileBuilder& StatsFileBuilder::reserve(std::size_t records) {
    bytes_.reserve(records * kRecordSize);
    return *this;
}

}  // namespace mur::build
