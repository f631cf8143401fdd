#include "stats/StatsValues.h"

#include <cmath>
#include <cstdlib>

namespace mur {
namespace {

// `units` of 1/10^decimals as a decimal text with a comma, right-aligned in `width`.
std::string decimalText(long long units, int decimals, std::size_t width) {
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    const long long magnitude = std::llabs(units);
    std::string fraction = std::to_string(magnitude % scale);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    std::string text = (units < 0 ? "-" : "") + std::to_string(magnitude / scale) + "," + fraction;
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

// The rounded per-mille of `part` in `whole`, which is not 0.
long long perMille(int part, int whole) {
    return roundHalfToEven(static_cast<double>(part) / static_cast<double>(whole) * 1000.0);
}

}  // namespace

long long roundHalfToEven(double value) {
    // Worked out by hand rather than with the floating-point rounding mode, which any library
    // may have changed. value - floor(value) is exact for every double.
    const double below = std::floor(value);
    const double fraction = value - below;
    const bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0);
    return static_cast<long long>(up ? below + 1.0 : below);
}

int plusMinus(std::uint8_t firstPart, std::uint8_t secondPart) {
    const int sum = firstPart + secondPart;
    const bool reduced = (sum > 150 && sum < 256) || sum > 256;
    return reduced ? sum - 256 : sum;
}

std::string shootingPercentage(int goals, int shots) {
    if (goals == 0) {
        return "  0,0";
    }
    if (shots == 0) {
        return "100,0";
    }
    return decimalText(perMille(goals, shots), 1, 5);
}

std::string goalsAgainstAverage(int goalsAgainst, int minutes) {
    if (minutes == 0) {
        return " 0,00";
    }
    const double perGame =
        static_cast<double>(goalsAgainst) / (static_cast<double>(minutes) / 60.0) * 100.0;
    return decimalText(roundHalfToEven(perGame), 2, 5);
}

std::string savePercentage(int goalsAgainst, int shotsAgainst, int minutes) {
    if (minutes == 0 || shotsAgainst == 0) {
        return "0,000";
    }
    const long long goalsPerMille = perMille(goalsAgainst, shotsAgainst);
    if (goalsPerMille <= 0) {
        return "1,000";
    }
    if (goalsPerMille >= 1000) {
        return "0,000";
    }
    return decimalText(1000 - goalsPerMille, 3, 5);
}

}  // namespace mur
