/*
 * Keeps a simulator lines file as a zero-filled buffer of fixed-size records and overwrites one
 * team's record at a time from a SimulatorRecord; bytes() gives the result.
 */
#include "demo/SimulatorLinesBuilder.h"

#include <algorithm>

#include "lines/SimulatorLinesFormat.h"

namespace mur::build {

using namespace simlines;

SimulatorLinesBuilder::SimulatorLinesBuilder(std::size_t records)
    : bytes_(records * kRecordSize, 0) {}

SimulatorLinesBuilder& SimulatorLinesBuilder::record(std::size_t leagueSlot,
                                                     const SimulatorRecord& record) {
    // Record n starts at n times kRecordSize, and each field is copied to its format offset within
    // it. The unused byte sits directly after the starting goalie.
    const auto start = bytes_.begin() + static_cast<std::ptrdiff_t>(leagueSlot * kRecordSize);
    std::copy(record.numbers.begin(), record.numbers.end(), start + kNumbersOffset);
    std::copy(record.positions.begin(), record.positions.end(), start + kPositionsOffset);
    std::copy(record.slots.begin(), record.slots.end(), start + kSlotsOffset);
    start[kStartingGoalieOffset] = record.startingGoalie;
    start[kStartingGoalieOffset + 1] = record.unused;
    return *this;
}

}  // namespace mur::build
