#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace mur {

// The statistics values that take more than copying a number from the file. Each gives a
// defined value for every input, however inconsistent.

// `value` to the nearest whole number, an exact half going to the even neighbour.
long long roundHalfToEven(double value);

// The skater's plus/minus from the two bytes that the simulator adds up: a sum from 151 to
// 255, or above 256, stands for the sum less 256; 256 itself is kept.
int plusMinus(std::uint8_t firstPart, std::uint8_t secondPart);

// Goals per thousand shots, rounded: 0 without goals, 1000 for goals without shots.
int shootingPerMille(int goals, int shots);

// Goals against per 60 minutes in hundredths, rounded; 0 without minutes. A negative
// goals-against count (more empty-net goals than goals against) gives a negative average.
int goalsAgainstAverage(int goalsAgainst, int minutes);

// Saves per thousand shots against: 1000 less the rounded per-mille of goals per shot. Without
// minutes or without shots against there is no percentage and the value is 0; data with more
// goals than shots or fewer than none is held to 0 and 1000.
int savesPerMille(int goalsAgainst, int shotsAgainst, int minutes);

// `units` of 1/10^decimals as a decimal text with a point: decimalText(-250, 2) is "-2.50".
std::string decimalText(long long units, std::size_t decimals);

}  // namespace mur
