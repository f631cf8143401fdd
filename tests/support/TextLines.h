#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mur::test {

// The lines joined into a text, each ended by CR LF as in a line file.
std::string crlfLines(const std::vector<std::string>& lines);

// A text split at its CR LF line ends, the ends dropped.
std::vector<std::string> splitCrlfLines(std::string_view text);

}  // namespace mur::test
