#include "league/FileNames.h"

#include <algorithm>
#include <array>
#include <string>

#include "league/PathText.h"
#include "league/TextFields.h"

namespace mur {
namespace {

// Windows takes these names as devices, also with any extension after them ("CON.A.lns") and
// with trailing spaces before the dot. The last six end in the superscript digits 1, 2 and 3 of
// Windows-1252.
constexpr std::array<std::string_view, 30> kDeviceNames = {
    "CON",     "PRN",     "AUX",     "NUL",     "COM1",    "COM2",   "COM3",   "COM4",
    "COM5",    "COM6",    "COM7",    "COM8",    "COM9",    "LPT1",   "LPT2",   "LPT3",
    "LPT4",    "LPT5",    "LPT6",    "LPT7",    "LPT8",    "LPT9",   "CONIN$", "CONOUT$",
    "COM\xB9", "COM\xB2", "COM\xB3", "LPT\xB9", "LPT\xB2", "LPT\xB3"};

}  // namespace

bool isForbiddenFileNameByte(unsigned char byte) {
    return byte < 32 ||
           std::string_view("<>:\"/\\|?*").find(static_cast<char>(byte)) != std::string_view::npos;
}

bool isReservedDeviceName(std::string_view name) {
    std::string stem(name.substr(0, name.find('.')));
    stem.erase(stem.find_last_not_of(' ') + 1);
    return std::find(kDeviceNames.begin(), kDeviceNames.end(), windowsCapitals(stem)) !=
           kDeviceNames.end();
}

std::string windowsCapitals(std::string_view name) {
    std::string capitals(name);
    for (char& c : capitals) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
            c = static_cast<char>(byte - 0x20);  // a-z, and à-þ but ÷
        } else if (byte == 0x9A || byte == 0x9C || byte == 0x9E) {
            c = static_cast<char>(byte - 0x10);  // š œ ž
        } else if (byte == 0xFF) {
            c = static_cast<char>(0x9F);  // ÿ
        }
    }
    return capitals;
}

std::filesystem::path pathFromLeagueName(const LeagueText& name) {
    return pathFromUtf8(utf8FromLeagueText(name));
}

}  // namespace mur
