#pragma once

#include <ctime>
#include <string>

namespace mur {

// `moment` in this computer's local time as the status line gives a time of day: "14:03:12".
std::string timeOfDayText(std::time_t moment);

// `moment` in local time as the status line dates a file: "12 Dec, 20:14", and with its year,
// "12 Dec 2025, 20:14", when that is not the year of `now`. The month names are English
// whatever the system's language, as every other text of the tool.
std::string dayAndTimeText(std::time_t moment, std::time_t now);

}  // namespace mur
