/*
 * Parses one team's record of a simulator lines file into LoadedLines: each entry's number and
 * game position from two parallel byte runs, then the line slots and the starting goalie copied
 * byte for byte. One unknown position code fails the whole record.
 */
#include "lines/SimulatorLines.h"

#include <algorithm>

namespace mur {

Result<LoadedLines> parseSimulatorRecord(SimulatorRecordBytes record, std::string_view fileName) {
    LoadedLines lines;
    for (std::size_t i = 0; i < simlines::kEntries; ++i) {
        const std::uint8_t number = record[simlines::kNumbersOffset + i];
        std::uint8_t position = record[simlines::kPositionsOffset + i];
        // Codes above 15 are read 16 lower, so codes 1 and 17 give the same position; the error
        // message still quotes the raw byte.
        if (position > 15) {
            position = static_cast<std::uint8_t>(position - 16);
        }
        const auto gamePosition = positionOfCode(position);
        if (!gamePosition) {
            return fail(std::string(fileName) + " holds an unknown game position (" +
                        std::to_string(record[simlines::kPositionsOffset + i]) + ") for entry " +
                        std::to_string(i + 1) + " of this team. Nothing was loaded.");
        }
        lines.players.emplace_back(number, *gamePosition);
    }
    std::copy_n(record.begin() + simlines::kSlotsOffset, simlines::kSlots,
                lines.sheet.entries.begin());
    lines.sheet.startingGoalie() = record[simlines::kStartingGoalieOffset];
    return lines;
}

}  // namespace mur
