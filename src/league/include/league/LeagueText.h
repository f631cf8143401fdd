#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace mur {

// Text as the league files hold it: Windows-1252 bytes, NULs and trailing bytes kept, so that a
// field written back is byte for byte the field read. It is no sentence: a sentence for the
// manager is UTF-8 in a std::string, and league text reaches one, or a window, only through
// utf8FromLeagueText (TextFields.h). Neither converts to the other by itself, so a raw name
// that would reach a sentence unconverted does not compile.
class LeagueText {
public:
    LeagueText() = default;
    // `bytes` in Windows-1252; ASCII reads the same there as in UTF-8, nothing beyond it does.
    explicit LeagueText(std::string bytes) : bytes_(std::move(bytes)) {}
    explicit LeagueText(std::string_view bytes) : bytes_(bytes) {}
    explicit LeagueText(const char* bytes) : bytes_(bytes) {}

    const std::string& bytes() const { return bytes_; }
    bool empty() const { return bytes_.empty(); }
    std::size_t size() const { return bytes_.size(); }

    LeagueText& operator+=(const LeagueText& more) {
        bytes_ += more.bytes_;
        return *this;
    }
    friend LeagueText operator+(LeagueText text, const LeagueText& more) {
        text += more;
        return text;
    }

    bool operator==(const LeagueText&) const = default;
    std::strong_ordering operator<=>(const LeagueText&) const = default;

private:
    std::string bytes_;
};

}  // namespace mur
