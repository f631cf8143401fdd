#pragma once

#include <string>

namespace mur {

// What a list row means, told to a screen reader beside the row's text: the roster and locker
// room rows and the rows of the statistics report.
struct RowMeaning {
    std::string spoken;  // the row in words, or "empty slot"; UTF-8, names converted
    // What the row holds beyond its words: a player's ratings and their total, or his
    // statistics; empty without a player
    std::string description;
    bool injured = false;  // drawn in the warning colour
    bool operator==(const RowMeaning&) const = default;
};

}  // namespace mur
