#include <windows.h>

#include "WindowsErrors.h"
#include "league/LockFile.h"

namespace mur::lockfile {
namespace {

// Opens the lock file for reading, which is all LockFileEx needs, so that a file another user
// made locks as well; a link is opened itself, not followed. The right to delete it is asked
// for where the file allows it, so that its holder can remove it as it lets go: another user's
// file and one another program has open without sharing deleting (a backup tool) lock without
// it. A missing lock file is made, empty.
constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kFlags =
    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS;

HANDLE openLockFileOnce(const std::filesystem::path& path, bool& mayDelete) {
    mayDelete = true;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | DELETE, kShare, nullptr, OPEN_ALWAYS,
                              kFlags, nullptr);
    if (file == INVALID_HANDLE_VALUE &&
        (GetLastError() == ERROR_ACCESS_DENIED || isSharingError(GetLastError()))) {
        mayDelete = false;
        file = CreateFileW(path.c_str(), GENERIC_READ, kShare, nullptr, OPEN_EXISTING, kFlags,
                           nullptr);
    }
    return file;
}

// The open lock file, or INVALID_HANDLE_VALUE and the error. A program that shares it with
// nobody is waited for a while, as it may let go soon.
HANDLE openLockFile(const std::filesystem::path& path, bool& mayDelete, DWORD& error) {
    HANDLE file = INVALID_HANDLE_VALUE;
    error = retriedWhileHeld(
        [&] {
            file = openLockFileOnce(path, mayDelete);
            return file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
        },
        isSharingError);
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

// Whether both handles are open on one file: the same volume and file index.
bool sameFile(HANDLE a, HANDLE b) {
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    return GetFileInformationByHandle(a, &first) && GetFileInformationByHandle(b, &second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

// Whether the name still leads to the open file. A file whose deletion another program has
// asked for keeps its name until the last handle goes, but nobody can open it anew.
bool namesFile(HANDLE file, const std::filesystem::path& path) {
    FILE_STANDARD_INFO standard{};
    if (!GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard) ||
        standard.DeletePending) {
        return false;
    }
    const HANDLE named = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShare, nullptr,
                                     OPEN_EXISTING, kFlags, nullptr);
    if (named == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool same = sameFile(file, named);
    CloseHandle(named);
    return same;
}

// The open, locked lock file. Marked for deletion while still locked, it goes when the last
// program that has it open closes it; until then nobody can open it anew, so nobody locks a
// name that is on its way out.
struct HeldFile final : HeldLock {
    HeldFile(HANDLE openFile, bool deletable, std::filesystem::path name)
        : file(openFile), mayDelete(deletable), path(std::move(name)) {}
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() override {
        if (mayDelete && stillNamed()) {
            FILE_DISPOSITION_INFO disposition{};
            disposition.DeleteFile = TRUE;
            SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
        }
        CloseHandle(file);
    }
    bool stillNamed() const override { return namesFile(file, path); }

    HANDLE file;
    bool mayDelete;
    std::filesystem::path path;
};

Attempt closedWith(HANDLE file, Attempt::Outcome outcome, std::string why = {}) {
    CloseHandle(file);
    return {outcome, std::move(why), nullptr};
}

}  // namespace

Attempt lockOnce(const std::filesystem::path& path) {
    using Outcome = Attempt::Outcome;
    bool mayDelete = false;
    DWORD error = ERROR_SUCCESS;
    const HANDLE file = openLockFile(path, mayDelete, error);
    if (file == INVALID_HANDLE_VALUE) {
        return {Outcome::Unusable,
                isSharingError(error) ? heldErrorText(error, path) : windowsErrorText(error),
                nullptr};
    }
    if (std::string why = unusable(file); !why.empty()) {
        return closedWith(file, Outcome::Unusable, std::move(why));
    }
    OVERLAPPED firstByte{};
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                    &firstByte)) {
        error = GetLastError();
        return error == ERROR_LOCK_VIOLATION
                   ? closedWith(file, Outcome::HeldByAnother)
                   : closedWith(file, Outcome::Unusable, windowsErrorText(error));
    }
    return {Outcome::Held, {}, std::make_shared<const HeldFile>(file, mayDelete, path)};
}

}  // namespace mur::lockfile
