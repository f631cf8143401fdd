#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "league/LeagueText.h"

namespace mur {

// League text written in a test as the bytes it stands for: "Malm\xF6"_lt.
inline LeagueText operator""_lt(const char* bytes, std::size_t size) {
    return LeagueText(std::string(bytes, size));
}

// How a failed expectation shows league text: its bytes, as GoogleTest shows a string.
inline void PrintTo(const LeagueText& text, std::ostream* out) {
    *out << '"' << text.bytes() << '"';
}

}  // namespace mur
