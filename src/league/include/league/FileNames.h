#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "league/LeagueText.h"

namespace mur {

// Whether Windows refuses `byte` in a file name: the control characters and <>:"/\|?*. Linux
// refuses only "/" and NUL, so a name without any of them is a file name on both.
bool isForbiddenFileNameByte(unsigned char byte);

// Whether Windows takes `name` as a device ("CON", "com1.txt", "NUL .csv"): the part before its
// first dot, blanks at its end dropped, is a device name in any case.
bool isReservedDeviceName(std::string_view name);

// `name`, in Windows-1252 bytes, with every letter a capital, as Windows compares file names:
// ASCII and the letters beyond it alike, so that "Malmö.lns" and "MALMÖ.LNS" are one name
// there. Letters without a capital of their own in Windows-1252 (ß, µ) stay as they are.
std::string windowsCapitals(std::string_view name);

// The file name made of `name`'s characters (a team's, for its line file and its statistics
// export): UTF-8 where names are bytes and UTF-16 on Windows, so that the simulator, both
// systems and a shared disk all see one name.
std::filesystem::path pathFromLeagueName(const LeagueText& name);

}  // namespace mur
