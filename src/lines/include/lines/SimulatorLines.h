#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lines/LineFile.h"
#include "lines/SimulatorLinesFormat.h"

namespace mur {

// Reads one team's record of the simulator lines file (its first 131 bytes; the last byte is
// unused): 20 entries with their game positions, the 90 line slots as stored and the starting
// goalie. A game position that is not C, L, R, D or G once 16 is taken off a byte above 15 is
// refused with a message that names the file as `fileName` (UTF-8), as it is on disk.
using SimulatorRecordBytes = std::span<const std::uint8_t, simlines::kStartingGoalieOffset + 1>;
Result<LoadedLines> parseSimulatorRecord(SimulatorRecordBytes record, std::string_view fileName);

}  // namespace mur
