#include "league/PathText.h"

#include <type_traits>
#include <utility>

namespace mur {
namespace {

// What a UTF-8 lead byte starts: the character's length in bytes (0 for a byte that starts
// none) and the range its second byte must lie in, narrower than 80..BF after E0, ED, F0 and F4
// so that overlong forms, surrogates and code points beyond U+10FFFF are no characters.
struct Utf8Lead {
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
};

Utf8Lead utf8Lead(unsigned char byte) {
    if (byte < 0x80) {
        return {1};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {3, byte == 0xE0 ? 0xA0u : 0x80u, byte == 0xED ? 0x9Fu : 0xBFu};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {4, byte == 0xF0 ? 0x90u : 0x80u, byte == 0xF4 ? 0x8Fu : 0xBFu};
    }
    return {};
}

// How many bytes at the start of `text` (not empty) are one character, or the longest start of
// one when they are none (at least one byte), and whether they are a whole character.
std::pair<std::size_t, bool> firstCharacter(std::string_view text) {
    const Utf8Lead lead = utf8Lead(static_cast<unsigned char>(text.front()));
    if (lead.length == 0) {
        return {1, false};
    }
    std::size_t taken = 1;
    while (taken < lead.length && taken < text.size()) {
        const auto byte = static_cast<unsigned char>(text[taken]);
        if (byte < (taken == 1 ? lead.low : 0x80) || byte > (taken == 1 ? lead.high : 0xBF)) {
            break;
        }
        ++taken;
    }
    return {taken, taken == lead.length};
}

}  // namespace

std::string mendedUtf8(std::string_view text) {
    std::string mended;
    mended.reserve(text.size());
    while (!text.empty()) {
        const auto [taken, whole] = firstCharacter(text);
        mended += whole ? text.substr(0, taken) : std::string_view("\xEF\xBF\xBD");
        text.remove_prefix(taken);
    }
    return mended;
}

std::filesystem::path pathFromUtf8(std::string_view text) {
    const std::u8string units(text.begin(), text.end());
    try {
        return std::filesystem::path(units);
    } catch (const std::exception&) {
        // Only a conversion to UTF-16 can fail, on bytes that are no UTF-8.
        const std::string mended = mendedUtf8(text);
        return std::filesystem::path(std::u8string(mended.begin(), mended.end()));
    }
}

std::optional<std::filesystem::path> pathOfBytes(std::string_view bytes) {
    if constexpr (std::is_same_v<std::filesystem::path::value_type, char>) {
        return std::filesystem::path(std::string(bytes));
    } else {
        return std::nullopt;
    }
}

std::string utf8Text(const std::filesystem::path& path) {
    const std::u8string units = path.u8string();
    return std::string(units.begin(), units.end());
}

}  // namespace mur
