/*
 * Breaks a moment into local calendar fields through the Windows localtime_s.
 */
#include "league/LocalTime.h"

namespace mur {

std::tm localTimeOf(std::time_t moment) {
    std::tm local{};
    localtime_s(&local, &moment);
    return local;
}

}  // namespace mur
