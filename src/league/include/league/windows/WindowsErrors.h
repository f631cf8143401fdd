#pragma once

#include <windows.h>

#include <string>

namespace mur {

// Windows' own sentence for an error code, in the 8-bit character set of the league's texts,
// without its closing full stop.
std::string windowsErrorText(DWORD error);

}  // namespace mur
