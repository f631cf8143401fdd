#include "league/TextFields.h"

#include <string>

namespace mur {

std::string textBeforeNul(std::string_view field) {
    return std::string(field.substr(0, field.find('\0')));
}

std::string padPlayerName(std::string_view name) {
    const auto nul = name.find('\0');
    if (nul == std::string_view::npos) {
        return std::string(name);
    }
    return std::string(name.substr(0, nul)) + std::string(name.size() - nul, ' ');
}

bool isFilledField(std::string_view field) {
    return !field.empty() && static_cast<unsigned char>(field.front()) > 32;
}

std::string rightAligned(long long value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), ' ');
    }
    return digits;
}

long long numberValue(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) {
        return 0;
    }
    const bool negative = text[i] == '-';
    if (negative) {
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 1'000'000'000LL; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

}  // namespace mur
