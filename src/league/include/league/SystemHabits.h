#pragma once

#include <string_view>

namespace mur {

// What the users of a system are used to, where MUR-GM's words for them differ: how they start
// a program on a folder, and how they read a folder's name.
struct SystemHabits {
    std::string_view menuEntry;      // where the desktop lists MUR-GM
    std::string_view startInFolder;  // how MUR-GM is started in a folder
    std::string_view command;        // the command that starts it
    bool homeAsTilde;                // whether a folder below the home folder reads "~/…"
};

// A shell expands "~", so Linux users read it for their home folder.
inline constexpr SystemHabits kPosixHabits{"its entry in the desktop's application menu",
                                           "start it from a shell in the league folder", "mur-gm",
                                           true};

// Nothing on Windows expands "~"; a folder reads as its whole path, "C:\Users\…". A program
// started from the Explorer runs in its own folder.
inline constexpr SystemHabits kWindowsHabits{
    "its Start-menu entry", "put mur-gm.exe in the league folder and start it there", "mur-gm.exe",
    false};

// The habits of the system MUR-GM runs on; one implementation per system.
const SystemHabits& thisSystemHabits();

}  // namespace mur
