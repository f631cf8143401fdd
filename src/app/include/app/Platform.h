#pragma once

#include <string>
#include <vector>

namespace mur::app {

// What starting the program asks of the operating system; posix/ and windows/ answer it.

// False when no window can be shown (a Linux console or an ssh session without X forwarding).
bool hasDisplay();

// The command line's arguments in UTF-8, without the program's name.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// Lets --help, --version and the start-up refusals reach the console the program was started
// from, where the system would otherwise drop them.
void useStartingConsole();

}  // namespace mur::app
