/*
 * Turns Windows error codes into English sentences and handles files that another program holds
 * open. retriedWhileHeld repeats an attempt, with growing waits, while a caller's test (such as
 * isSharingError) calls the error a foreign open handle. heldErrorText then joins windowsErrorText
 * with heldByAnotherProgram, which names the holders that programsHolding gets from the Restart
 * Manager.
 */
#include "WindowsErrors.h"

#include <restartmanager.h>

#include <array>

#include "league/PathText.h"

namespace mur {

std::string windowsErrorText(DWORD error) {
    // In UTF-16, made UTF-8 like every sentence: the ANSI call gives the code page's bytes.
    std::array<wchar_t, 512> text{};
    // English is asked for whatever the system's language. On failure FormatMessageW returns 0,
    // leaving the sentence empty so the numeric fallback below is used.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT),
                                        text.data(), static_cast<DWORD>(text.size()), nullptr);
    std::string sentence = utf8Text(std::filesystem::path(std::wstring(text.data(), length)));
    // Strips the trailing line break, full stop and blanks: "The system cannot find the file
    // specified.\r\n" becomes "The system cannot find the file specified".
    while (!sentence.empty() && (sentence.back() == '\n' || sentence.back() == '\r' ||
                                 sentence.back() == '.' || sentence.back() == ' ')) {
        sentence.pop_back();
    }
    return sentence.empty() ? "Windows error " + std::to_string(error) : sentence;
}

bool isSharingError(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

DWORD retriedWhileHeld(const std::function<DWORD()>& attempt,
                       const std::function<bool(DWORD)>& heldByAnother) {
    // Short at first, since most holders let go at once; 2000 milliseconds in all.
    constexpr std::array<DWORD, 6> kWaits = {50, 100, 200, 400, 550, 700};
    // At most seven tries with six waits between them. When tried reaches 6, the last error is
    // returned without sleeping.
    for (std::size_t tried = 0;; ++tried) {
        const DWORD error = attempt();
        if (error == ERROR_SUCCESS || !heldByAnother(error) || tried == kWaits.size()) {
            return error;
        }
        Sleep(kWaits[tried]);
    }
}

std::string heldErrorText(DWORD error, const std::filesystem::path& path) {
    return windowsErrorText(error) + "; " + heldByAnotherProgram(path, programsHolding(path));
}

std::string heldByAnotherProgram(const std::filesystem::path& path,
                                 const std::vector<std::string>& programs) {
    const std::string name = utf8Text(path.filename());
    const std::string whatToDo = ": close the file there and try again";
    if (programs.empty()) {
        return "another program has " + name +
               " open, such as the simulator, an editor or a backup or sync tool" + whatToDo;
    }
    std::string named = programs.front();
    for (std::size_t at = 1; at < programs.size(); ++at) {
        // Three names read "A, B and C"; two read "A and B".
        named += (at + 1 == programs.size() ? " and " : ", ") + programs[at];
    }
    return programs.size() == 1
               ? "another program, " + named + ", has " + name + " open" + whatToDo
               : "other programs, " + named + ", have " + name + " open" + whatToDo;
}

std::vector<std::string> programsHolding(const std::filesystem::path& path) {
    DWORD session = 0;
    std::array<WCHAR, CCH_RM_SESSION_KEY + 1> key{};
    if (RmStartSession(&session, 0, key.data()) != ERROR_SUCCESS) {
        return {};
    }
    std::vector<RM_PROCESS_INFO> found;
    LPCWSTR files[] = {path.c_str()};
    UINT needed = 0;
    UINT count = 0;
    DWORD reasons = 0;
    // The first call tells how many there are; when more come before the second, none is told.
    if (RmRegisterResources(session, 1, files, 0, nullptr, 0, nullptr) == ERROR_SUCCESS &&
        RmGetList(session, &needed, &count, nullptr, &reasons) == ERROR_MORE_DATA) {
        found.resize(needed);
        count = needed;
        if (RmGetList(session, &needed, &count, found.data(), &reasons) == ERROR_SUCCESS) {
            found.resize(count);
        } else {
            found.clear();
        }
    }
    // Every session that started is ended here, whether or not the queries succeeded.
    RmEndSession(session);
    std::vector<std::string> names;
    for (const RM_PROCESS_INFO& process : found) {
        names.push_back(utf8Text(std::filesystem::path(process.strAppName)));
    }
    return names;
}

}  // namespace mur
