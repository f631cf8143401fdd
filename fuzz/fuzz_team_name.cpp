// A team name from a league file names its line file in the league folder only when the name
// is one that Linux and Windows both take as it is: one component, no separator, drive, stream
// or device, no character either refuses and no ending Windows drops, so that MUR-GM on both
// systems reads and writes that one file. Every other name but the empty one is taken. The
// rules here are written from the systems' own, apart from the ones the tool checks with.
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "league/LeagueFormat.h"
#include "league/FileNames.h"
#include "league/PathText.h"
#include "league/TextFields.h"
#include "lines/LineFile.h"

namespace {

// The code points of a UTF-8 text, which a Windows-1252 text read as UTF-8 always is.
std::u32string codePoints(std::string_view utf8) {
    std::u32string points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        }
        points += point;
        i += length;
    }
    return points;
}

// Windows keeps these names for devices, whatever follows the first dot and with blanks before
// it; the superscript digits count as digits there.
bool windowsDevice(const std::u32string& name) {
    std::u32string stem = name.substr(0, name.find(U'.'));
    stem.erase(stem.find_last_not_of(U' ') + 1);
    for (char32_t& c : stem) {
        c = c >= U'a' && c <= U'z' ? c - 32 : c;
    }
    if (stem == U"CON" || stem == U"PRN" || stem == U"AUX" || stem == U"NUL" || stem == U"CONIN$" ||
        stem == U"CONOUT$") {
        return true;
    }
    const bool port = stem.size() == 4 && (stem.starts_with(U"COM") || stem.starts_with(U"LPT"));
    const char32_t digit = port ? stem[3] : U'0';
    return (digit >= U'1' && digit <= U'9') || digit == U'\u00B9' || digit == U'\u00B2' ||
           digit == U'\u00B3';
}

// Whether Windows names a file in the folder by exactly `name`.
bool windowsTakesAsIs(const std::u32string& name) {
    const std::u32string refused = U"<>:\"/\\|?*";
    const bool badCharacter = std::any_of(name.begin(), name.end(), [&](char32_t c) {
        return c < 0x20 || refused.find(c) != std::u32string::npos;
    });
    return !name.empty() && name.size() <= 255 && !badCharacter && name.back() != U' ' &&
           name.back() != U'.' && !windowsDevice(name);
}

// Whether Linux names a file in the folder by exactly `name`.
bool linuxTakesAsIs(const std::filesystem::path& name) {
    const std::string text = mur::utf8Text(name);
    return !text.empty() && text.size() <= 255 && text != "." && text != ".." &&
           text.find_first_of(std::string("/\0", 2)) == std::string::npos &&
           std::distance(name.begin(), name.end()) == 1 && !name.has_parent_path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The team directory reads a name up to its first NUL out of the league file's field.
    const std::string field(reinterpret_cast<const char*>(data),
                            std::min(size, mur::league::kTeamNameSize));
    const mur::LeagueText teamName = mur::textBeforeNul(field);
    const auto fileName = mur::lineFileName(teamName);

    // The file's name on disk: the Windows-1252 text, the same characters on both systems.
    const std::string shown = mur::utf8FromLeagueText(teamName) + ".lns";
    const bool bothTakeIt =
        linuxTakesAsIs(mur::pathFromUtf8(shown)) && windowsTakesAsIs(codePoints(shown));
    mur::fuzz::require(fileName.has_value() == (bothTakeIt && !teamName.bytes().empty()));
    if (fileName) {
        mur::fuzz::require(mur::utf8FromLeagueText(*fileName) == shown);
        mur::fuzz::require(mur::pathFromLeagueName(*fileName) == mur::pathFromUtf8(shown));
    }
    return 0;
}
