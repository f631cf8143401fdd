#include "app/Platform.h"

#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

#include <cstdio>
#include <memory>

namespace mur::app {

// Windows always has its desktop.
bool hasDisplay() {
    return true;
}

namespace {

std::string utf8Of(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminating NUL
    return utf8;
}

}  // namespace

// main's argv is in the ANSI code page, which has no "Ł" of "Łódź"; the command line itself is
// UTF-16.
std::vector<std::string> utf8Arguments(int, char**) {
    int count = 0;
    const std::unique_ptr<LPWSTR[], decltype(&LocalFree)> arguments(
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    std::vector<std::string> utf8;
    for (std::size_t i = 1; arguments != nullptr && i < static_cast<std::size_t>(count); ++i) {
        utf8.push_back(utf8Of(arguments[i]));
    }
    return utf8;
}

// A Windows GUI program has no console of its own: when a console started it (cmd, PowerShell),
// its output goes there; started from the Start menu it goes nowhere, as before.
void useStartingConsole() {
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE* ignored = nullptr;
        freopen_s(&ignored, "CONOUT$", "w", stdout);
        freopen_s(&ignored, "CONOUT$", "w", stderr);
    }
}

}  // namespace mur::app
