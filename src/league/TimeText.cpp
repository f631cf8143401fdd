/*
 * Formats moments in local time for the status line and file notes: the time of day with seconds,
 * or the day, month and minutes, with the year added only for another year than now's.
 */
#include "league/TimeText.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "league/LocalTime.h"

namespace mur {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string twoDigits(int value) {
    char text[8];
    // Pads to two digits with a zero: 7 gives "07".
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

std::string timeOfDayText(std::time_t moment) {
    const std::tm local = localTimeOf(moment);
    return twoDigits(local.tm_hour) + ":" + twoDigits(local.tm_min) + ":" + twoDigits(local.tm_sec);
}

std::string dayAndTimeText(std::time_t moment, std::time_t now) {
    const std::tm local = localTimeOf(moment);
    const int year = local.tm_year + 1900;
    std::string day = std::to_string(local.tm_mday) + " " +
                      std::string(kMonths[static_cast<std::size_t>(local.tm_mon % 12)]);
    // A moment in the present year shows no year; any other year follows the month.
    if (year != localTimeOf(now).tm_year + 1900) {
        day += " " + std::to_string(year);
    }
    return day + ", " + twoDigits(local.tm_hour) + ":" + twoDigits(local.tm_min);
}

}  // namespace mur
