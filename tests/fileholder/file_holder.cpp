// Another program that holds a file open, for the Windows tests of saves, slot writes and the
// lock file. Its input lines: the file's path (UTF-8); what it shares the file with others
// ("nothing", "read", "readwrite" or "everything"); and for how many milliseconds it holds the
// file, or nothing to hold it until its input ends. It opens the file for reading and writing,
// writes "held" or Windows' error code, and lets go.
#include <windows.h>

#include <iostream>
#include <map>
#include <string>

#include "league/PathText.h"

int main() {
    const std::map<std::string, DWORD> shareModes = {
        {"nothing", 0},
        {"read", FILE_SHARE_READ},
        {"readwrite", FILE_SHARE_READ | FILE_SHARE_WRITE},
        {"everything", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE}};
    std::string path;
    std::string sharing;
    std::string milliseconds;
    if (!std::getline(std::cin, path) || !std::getline(std::cin, sharing) ||
        !std::getline(std::cin, milliseconds) || !shareModes.contains(sharing)) {
        return 2;
    }
    const HANDLE file =
        CreateFileW(mur::pathFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                    shareModes.at(sharing), nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::cout << "cannot open: Windows error " << GetLastError() << std::endl;
        return 1;
    }
    std::cout << "held" << std::endl;
    if (milliseconds.empty()) {
        std::string until;
        std::getline(std::cin, until);
    } else {
        Sleep(std::stoul(milliseconds));
    }
    CloseHandle(file);
    return 0;
}
