#include <windows.h>

#include "league/LockFile.h"
#include "league/windows/WindowsErrors.h"

namespace mur::lockfile {
namespace {

// Opens the lock file for reading, which is all LockFileEx needs, so that a file another user
// made locks as well; a link is opened itself, not followed. The right to delete it is asked
// for where the file allows it, so that its holder can remove it as it lets go. A missing lock
// file is made, empty.
HANDLE openLockFile(const std::filesystem::path& path, bool& mayDelete) {
    constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    constexpr DWORD kFlags =
        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS;
    mayDelete = true;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | DELETE, kShare, nullptr, OPEN_ALWAYS,
                              kFlags, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
        mayDelete = false;
        file = CreateFileW(path.c_str(), GENERIC_READ, kShare, nullptr, OPEN_EXISTING, kFlags,
                           nullptr);
    }
    return file;
}

// Why an open lock file cannot serve as one; empty when it can.
std::string unusable(HANDLE file) {
    if (GetFileType(file) != FILE_TYPE_DISK) {
        return "it is not a regular file";
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info)) {
        return windowsErrorText(GetLastError());
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return "it is a symbolic link";
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return "it is a folder, not a file";
    }
    return {};
}

// The open, locked lock file. Marked for deletion while still locked, it goes when the last
// program that has it open closes it; until then nobody can open it anew, so nobody locks a
// name that is on its way out.
struct HeldFile {
    HeldFile(HANDLE openFile, bool deletable) : file(openFile), mayDelete(deletable) {}
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() {
        if (mayDelete) {
            FILE_DISPOSITION_INFO disposition{};
            disposition.DeleteFile = TRUE;
            SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
        }
        CloseHandle(file);
    }

    HANDLE file;
    bool mayDelete;
};

Attempt closedWith(HANDLE file, Attempt::Outcome outcome, std::string why = {}) {
    CloseHandle(file);
    return {outcome, std::move(why), nullptr};
}

}  // namespace

Attempt lockOnce(const std::filesystem::path& path) {
    using Outcome = Attempt::Outcome;
    bool mayDelete = false;
    const HANDLE file = openLockFile(path, mayDelete);
    if (file == INVALID_HANDLE_VALUE) {
        return {Outcome::Unusable, windowsErrorText(GetLastError()), nullptr};
    }
    if (std::string why = unusable(file); !why.empty()) {
        return closedWith(file, Outcome::Unusable, std::move(why));
    }
    OVERLAPPED firstByte{};
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                    &firstByte)) {
        const DWORD error = GetLastError();
        return error == ERROR_LOCK_VIOLATION
                   ? closedWith(file, Outcome::HeldByAnother)
                   : closedWith(file, Outcome::Unusable, windowsErrorText(error));
    }
    return {Outcome::Held, {}, std::make_shared<const HeldFile>(file, mayDelete)};
}

}  // namespace mur::lockfile
