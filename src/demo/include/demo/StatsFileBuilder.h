#pragma once

#include <cstdint>
#include <string_view>

#include "league/FileSystem.h"

namespace mur::build {

// A skater's season line in the statistics file.
struct SkaterStats {
    std::uint8_t games = 0, goals = 0, assists = 0, powerPlay = 0, shortHanded = 0, gameWinners = 0,
                 gameTyers = 0, firstGoals = 0;
    std::uint8_t plusMinusFirst = 0, plusMinusSecond = 0;  // the report shows their sum
    std::uint16_t shots = 0, penaltyMinutes = 0;
};

// A goalie's season line in the statistics file.
struct GoalieStats {
    std::uint8_t games = 0, wins = 0, losses = 0, ties = 0, emptyNet = 0;
    std::uint16_t shotsAgainst = 0, goalsAgainst = 0, minutes = 0, unusedWord = 0;
    std::uint8_t unusedByte = 0, shutouts = 0;
};

// A statistics file in memory: 40-byte records appended in order.
class StatsFileBuilder {
public:
    StatsFileBuilder& skater(std::string_view name, std::uint8_t team, std::uint8_t jersey,
                             std::uint8_t position, const SkaterStats& stats);
    StatsFileBuilder& goalie(std::string_view name, std::uint8_t team, std::uint8_t jersey,
                             std::uint8_t position, const GoalieStats& stats);
    // A record whose first byte is below 30 ends the file for its readers.
    StatsFileBuilder& endRecord();
    StatsFileBuilder& raw(const Bytes& record);
    // Makes room for `records` records in one go, for files of a million of them.
    StatsFileBuilder& reserve(std::size_t records);

    const Bytes& bytes() const { return bytes_; }

private:
    std::size_t begin(std::string_view name, std::uint8_t team, std::uint8_t jersey,
                      std::uint8_t position);
    void putWord(std::size_t offset, std::uint16_t value);

    Bytes bytes_;
};

}  // namespace mur::build
