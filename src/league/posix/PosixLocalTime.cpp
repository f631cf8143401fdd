/*
 * Converts a time_t to local calendar time using POSIX localtime_r.
 */
#include "league/LocalTime.h"

namespace mur {

std::tm localTimeOf(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

}  // namespace mur
