#pragma once

#include <array>
#include <cstdint>

#include "league/FileSystem.h"

namespace mur::build {

// One team's record of the simulator lines file.
struct SimulatorRecord {
    std::array<std::uint8_t, 20> numbers{};
    std::array<std::uint8_t, 20> positions{};
    std::array<std::uint8_t, 90> slots{};
    std::uint8_t startingGoalie = 0;
    std::uint8_t unused = 0;
};

// A simulator lines file in memory with `records` zeroed 132-byte records.
class SimulatorLinesBuilder {
public:
    explicit SimulatorLinesBuilder(std::size_t records = 48);
    SimulatorLinesBuilder& record(std::size_t leagueSlot, const SimulatorRecord& record);
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

}  // namespace mur::build
