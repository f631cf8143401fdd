#pragma once

#include <ctime>

namespace mur {

// `moment` in the local time of this computer; one implementation per system.
std::tm localTimeOf(std::time_t moment);

}  // namespace mur
