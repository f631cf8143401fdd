#include "stats/StatsValues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mur {
namespace {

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

// Goals and shots are at most 255 and 65535, so the per-mille stays far inside an int.
int shootingPerMille(int goals, int shots) {
    if (goals == 0) {
        return 0;
    }
    if (shots == 0) {
        return 1000;
    }
    return static_cast<int>(perMille(goals, shots));
}

// At most 65535 goals against in one minute: 393,210,000 hundredths, inside an int.
int goalsAgainstAverage(int goalsAgainst, int minutes) {
    if (minutes == 0) {
        return 0;
    }
    const double perGame =
        static_cast<double>(goalsAgainst) / (static_cast<double>(minutes) / 60.0) * 100.0;
    return static_cast<int>(roundHalfToEven(perGame));
}

int savesPerMille(int goalsAgainst, int shotsAgainst, int minutes) {
    if (minutes == 0 || shotsAgainst == 0) {
        return 0;
    }
    const long long goalsPerMille = perMille(goalsAgainst, shotsAgainst);
    return static_cast<int>(1000 - std::clamp(goalsPerMille, 0LL, 1000LL));
}

std::string decimalText(long long units, std::size_t decimals) {
    long long scale = 1;
    for (std::size_t i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    const long long magnitude = std::llabs(units);
    const std::string fraction = std::to_string(magnitude % scale);
    return (units < 0 ? "-" : "") + std::to_string(magnitude / scale) + "." +
           std::string(decimals - fraction.size(), '0') + fraction;
}

}  // namespace mur
