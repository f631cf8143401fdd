// Stands in for mur-gm.exe in the tests of mur-gm.com: a GUI program like it, which adds to
// started.txt beside itself one record of how it was started (each argument in UTF-8, and the
// folder it runs in), in one write, so that a reader never sees half of it.
#include <windows.h>

#include <filesystem>
#include <string>

#include "app/Platform.h"
#include "league/PathText.h"
#include "support/SystemSupport.h"

int main(int argc, char** argv) {
    std::string record;
    for (const std::string& argument : mur::app::utf8Arguments(argc, argv)) {
        record += "argument: " + argument + "\n";
    }
    record += "folder: " + mur::utf8Text(std::filesystem::current_path()) + "\n";
    const HANDLE file = CreateFileW((mur::test::testProgramFolder() / L"started.txt").c_str(),
                                    FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 1;
    }
    DWORD written = 0;
    const BOOL wrote =
        WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
    CloseHandle(file);
    return wrote && written == record.size() ? 0 : 1;
}
