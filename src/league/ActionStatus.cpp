#include "league/ActionStatus.h"

#include "league/LocalTime.h"

#include <ctime>
#include <utility>

namespace mur {
namespace {

std::string timeOfDay() {
    const std::tm local = localTimeOf(std::time(nullptr));
    char text[16];
    return std::strftime(text, sizeof text, "%H:%M:%S", &local) > 0 ? text : "";
}

}  // namespace

std::string ActionStatus::line() const {
    return time.empty() ? text : time + "  " + text;
}

void tellStatus(ActionStatus& status, std::string text) {
    status.text = std::move(text);
    status.time = timeOfDay();
}

}  // namespace mur
