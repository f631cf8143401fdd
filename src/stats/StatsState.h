#pragma once

#include <string>
#include <vector>

namespace mur {

// The statistics window's own team choice and its report.
struct StatsState {
    int chosenTeam = -1;              // the row chosen in sklubbbox
    std::vector<std::string> report;  // slistbox
};

}  // namespace mur
