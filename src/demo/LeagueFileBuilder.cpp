/*
 * Writes a league file's fields into bytes_ at offsets from the league layout. Team and coach
 * fields lie in the record at recordOffset(leagueSlot), and a player's fields in that record are
 * indexed by his roster slot. Each method returns the builder, so calls can be chained.
 */
#include "demo/LeagueFileBuilder.h"

#include <algorithm>

namespace mur::build {

// The whole field is zeroed before copying, so a shorter text leaves zero padding and a longer one
// is cut. A 12-byte name in a 21-byte field leaves 9 zero bytes.
void LeagueFileBuilder::put(std::size_t offset, std::string_view data, std::size_t width) {
    const std::size_t n = std::min(data.size(), width);
    std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), width, std::uint8_t{0});
    std::copy_n(data.begin(), n, bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
}

LeagueFileBuilder& LeagueFileBuilder::team(std::size_t leagueSlot, std::string_view name) {
    put(league::recordOffset(leagueSlot) + league::kTeamNameOffset, name, league::kTeamNameSize);
    return *this;
}

LeagueFileBuilder& LeagueFileBuilder::coach(std::size_t leagueSlot, std::string_view name,
                                            std::uint8_t rating) {
    const std::size_t record = league::recordOffset(leagueSlot);
    bytes_[record + league::kCoachRatingOffset] = rating;
    put(record + league::kCoachNameOffset, name, league::kCoachNameSize);
    return *this;
}

LeagueFileBuilder& LeagueFileBuilder::player(std::size_t leagueSlot, std::size_t slot,
                                             const PlayerBytes& player) {
    const std::size_t record = league::recordOffset(leagueSlot);
    put(record + league::playerNameOffset(slot), player.name, league::kPlayerNameSize);
    bytes_[record + league::kJerseyOffset + slot] = player.jersey;
    bytes_[record + league::kPositionHandOffset + slot] = player.code;
    std::copy(player.ratings.begin(), player.ratings.end(),
              bytes_.begin() + static_cast<std::ptrdiff_t>(record + league::ratingOffset(slot, 0)));
    // The injury and condition byte follows the player's ratings, at rating index kRatingCount.
    bytes_[record + league::ratingOffset(slot, league::kRatingCount)] = player.injSt;
    return *this;
}

LeagueFileBuilder& LeagueFileBuilder::leagueFlag(std::uint8_t flag) {
    // This offset is absolute and lies outside any team record.
    bytes_[league::kLeagueFlagOffset] = flag;
    return *this;
}

LeagueFileBuilder& LeagueFileBuilder::raw(std::size_t offset, std::string_view data) {
    // The width is the data's own size, so exactly these bytes are written, with no padding.
    put(offset, data, data.size());
    return *this;
}

}  // namespace mur::build
