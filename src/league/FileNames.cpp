#include "league/FileNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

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
    std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) {
        return static_cast<char>(c < 128 ? std::toupper(c) : c);
    });
    return std::find(kDeviceNames.begin(), kDeviceNames.end(), stem) != kDeviceNames.end();
}

}  // namespace mur
