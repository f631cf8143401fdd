#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "league/FileSystem.h"
#include "league/LeagueFormat.h"

namespace mur::build {

// One player as the pro and farm league files hold him.
struct PlayerBytes {
    std::string_view name;  // up to 21 bytes; shorter names are NUL-padded
    std::uint8_t jersey = 0;
    std::uint8_t code = 0;                   // position (modulo 16) and hand (10 and above: left)
    std::array<std::uint8_t, 11> ratings{};  // Ag, Qk, Pw, Fa, In, Pn, Sk, Pa, PC, Ck, Sh
    std::uint8_t injSt = 0;                  // low nibble: injury, high nibble: condition
};

// A pro or farm league file in memory: 48 records of 934 bytes, all zero until set.
class LeagueFileBuilder {
public:
    LeagueFileBuilder() : bytes_(league::kFileSize, 0) {}

    // Copies up to 11 bytes of `name` into the record's name field; the rest stays NUL.
    LeagueFileBuilder& team(std::size_t leagueSlot, std::string_view name);
    LeagueFileBuilder& coach(std::size_t leagueSlot, std::string_view name, std::uint8_t rating);
    LeagueFileBuilder& player(std::size_t leagueSlot, std::size_t slot, const PlayerBytes& player);
    LeagueFileBuilder& leagueFlag(std::uint8_t flag);
    LeagueFileBuilder& raw(std::size_t offset, std::string_view data);

    const Bytes& bytes() const { return bytes_; }

private:
    void put(std::size_t offset, std::string_view data, std::size_t width);

    Bytes bytes_;
};

}  // namespace mur::build
