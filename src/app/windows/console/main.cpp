// mur-gm.com, the console companion of mur-gm.exe. cmd finds both for "mur-gm" and runs the .com
// first (PATHEXT lists .COM before .EXE). A console program, it answers what the command line
// answers at once (--help, --version, a wrong option or folder) in the console it was started
// from, before cmd's next prompt, with an exit code cmd sees; mur-gm.exe, a GUI program, can do
// neither. Everything else starts mur-gm.exe beside it with the same command line.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "WindowsErrors.h"
#include "app/CommandLine.h"
#include "app/Platform.h"
#include "league/PathText.h"

namespace {

// The program's own file: mur-gm.exe is the one beside it, whatever PATH says.
std::filesystem::path ownFile() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);
    }
}

// What follows the program's name on the command line, exactly as typed (with its leading
// blank): Windows reads the name up to its closing quote when it starts with one, else up to the
// first blank.
std::wstring argumentsAsTyped(const std::wstring& commandLine) {
    std::size_t end = 0;
    if (commandLine.starts_with(L'"')) {
        end = commandLine.find(L'"', 1);
        end = end == std::wstring::npos ? commandLine.size() : end + 1;
    } else {
        end = commandLine.find_first_of(L" \t");
        end = end == std::wstring::npos ? commandLine.size() : end;
    }
    return commandLine.substr(end);
}

// Starts `program` with the arguments this program got, in the same folder, and leaves it
// running; returns 0, or 1 after saying on stderr why it could not be started.
int startAndLeave(const std::filesystem::path& program) {
    std::wstring commandLine =
        L"\"" + program.wstring() + L"\"" + argumentsAsTyped(GetCommandLineW());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &started)) {
        const DWORD error = GetLastError();
        std::fprintf(stderr, "mur-gm: cannot start %s: %s\n", mur::utf8Text(program).c_str(),
                     mur::windowsErrorText(error).c_str());
        return 1;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}

}  // namespace

// A GUI program started from cmd does not hold up its prompt; mur-gm.exe, started from here,
// does not either: this program ends as soon as the window's program runs.
int main(int argc, char** argv) {
    mur::app::StartOptions options;
    if (const int code = mur::app::handleArguments(mur::app::utf8Arguments(argc, argv), options);
        code >= 0) {
        return code;
    }
    return startAndLeave(ownFile().parent_path() / L"mur-gm.exe");
}
