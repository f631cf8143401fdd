#pragma once

#include <cstdint>
#include <string>

namespace mur {

// The statistics texts that take more than printing a number. Each returns a defined text for
// every input, however inconsistent; a value too wide for its field widens the text.

// `value` to the nearest whole number, an exact half going to the even neighbour.
long long roundHalfToEven(double value);

// The skater's plus/minus from the two bytes that the simulator adds up: a sum from 151 to
// 255, or above 256, stands for the sum less 256; 256 itself is kept.
int plusMinus(std::uint8_t firstPart, std::uint8_t secondPart);

// Goals per shot in 5 characters with one decimal: "  0,0" without goals, "100,0" for goals
// without shots, otherwise the rounded per-mille as " 13,5".
std::string shootingPercentage(int goals, int shots);

// Goals against per 60 minutes in 5 characters with two decimals (" 2,45", "12,30"); " 0,00"
// without minutes. A negative goals-against count (more empty-net goals than goals against)
// gives a negative average.
std::string goalsAgainstAverage(int goalsAgainst, int minutes);

// The save percentage "d,ddd": "1,000" when the rounded per-mille of goals per shot is 0,
// otherwise "0," and the three digits of 1000 less it. Without minutes or without shots
// against there is no percentage and the text is "0,000"; data with more goals than shots or
// fewer than none is held to "0,000" and "1,000".
std::string savePercentage(int goalsAgainst, int shotsAgainst, int minutes);

}  // namespace mur
