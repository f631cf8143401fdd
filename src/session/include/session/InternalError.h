#pragma once

#include <string>
#include <string_view>

namespace mur {

// What the manager is told when an action stopped on an error inside MUR-GM itself (a fault of
// the program, or the memory running out) instead of one of the failures it tells as such.
struct InternalErrorTexts {
    std::string message;  // "MUR-GM met an internal error: ..."
    std::string detail;   // what became of his files, and what to do
};

// The texts for the error that says `what`.
InternalErrorTexts internalErrorTexts(std::string_view what);

}  // namespace mur
