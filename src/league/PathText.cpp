#include "league/PathText.h"

#include <type_traits>

namespace mur {

std::filesystem::path pathFromUtf8(std::string_view text) {
    const std::u8string units(text.begin(), text.end());
    try {
        return std::filesystem::path(units);
    } catch (const std::exception&) {
        // Only a conversion to UTF-16 can fail, on bytes that are no UTF-8.
        std::u8string mended;
        for (const char8_t unit : units) {
            if (unit < 0x80) {
                mended += unit;
            } else {
                mended += u8"\uFFFD";
            }
        }
        return std::filesystem::path(mended);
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
