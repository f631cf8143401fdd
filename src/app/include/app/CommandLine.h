#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mur::app {

// What mur-gm's command line asks for, and what it answers at once (--help, --version, a wrong
// option or folder). mur-gm and, on Windows, its console companion mur-gm.com answer it with this
// one code, so that both print the same and end with the same exit code.

struct StartOptions {
    std::filesystem::path folder = ".";
    bool lastLeague = false;  // open the league used last instead of `folder`
};

// Handles the command line's arguments (in UTF-8, without the program's name): fills `options`,
// or prints the answer and returns the exit code when the program should end at once; -1 when it
// should start.
int handleArguments(const std::vector<std::string>& arguments, StartOptions& options);

}  // namespace mur::app
