#pragma once

#include <cstddef>
#include <string>

#include "lines/GameState.h"

namespace mur::test {

// The fifteen slots of one situation as text, a line at a time: "11 21 31 41 42 | 12 22 ...",
// with 0 for an empty place and "-" for a missing one, so that a failing comparison shows the
// lines as the manager would read them.
std::string situationText(const LineSheet& sheet, std::size_t situation);

}  // namespace mur::test
