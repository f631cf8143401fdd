#include "app/Platform.h"

#include <cstdlib>

namespace mur::app {

bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

// A POSIX system hands the arguments over as the bytes that were typed, UTF-8 on every
// desktop MUR-GM runs on.
std::vector<std::string> utf8Arguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

// A console program already writes to the terminal it was started from.
void useStartingConsole() {}

}  // namespace mur::app
