// One record of the simulator lines file from any bytes.
#include <algorithm>
#include <array>

#include "FuzzSupport.h"
#include "lines/SimulatorLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, mur::simlines::kStartingGoalieOffset + 1> record{};
    std::copy_n(data, std::min(size, record.size()), record.begin());
    const auto parsed = mur::parseSimulatorRecord(record);
    if (const auto* lines = std::get_if<mur::LoadedLines>(&parsed)) {
        mur::fuzz::require(lines->players.size() == mur::kGameEntries);
        for (const auto& player : lines->players) {
            mur::fuzz::require(player.second <= 4);
        }
    }
    return 0;
}
