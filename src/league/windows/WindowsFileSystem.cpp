#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <vector>

#include "WindowsErrors.h"
#include "league/FileNames.h"
#include "league/FileSystem.h"
#include "league/PathText.h"

namespace mur {
namespace {

std::string fileLabel(const std::filesystem::path& path) {
    return utf8Text(path.filename());
}

// Every open shares reading and writing, so that the simulator can still open a league file
// while MUR-GM has it open, and deleting, so that another program may rename a file over it, as
// on Linux; every write then checks that the name still leads to the file it checked.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// MinGW-w64's headers give the rename with flags (Windows 10 1607 and later) only to programs
// built for that version and later, which this one is not, since it falls back on older ones:
// its class and its form of FILE_RENAME_INFO, whose first member is then the flags, are
// spelled out here.
constexpr auto kFileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
constexpr DWORD kRenameReplaceIfExists = 0x1;
constexpr DWORD kRenamePosixSemantics = 0x2;
struct RenameInfoEx {
    DWORD flags;
    HANDLE rootDirectory;
    DWORD fileNameLength;  // in bytes, without the closing zero
    WCHAR fileName[1];     // as long as the name, which follows in place
};

// A FILETIME counts 100-nanosecond steps from 1601-01-01 UTC, 11644473600 seconds before 1970.
constexpr std::uint64_t kStepsPerSecond = 10'000'000;

std::uint64_t stepsOf(const FILETIME& time) {
    return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

std::int64_t secondsSince1970(const FILETIME& time) {
    return static_cast<std::int64_t>(stepsOf(time) / kStepsPerSecond) - 11'644'473'600;
}

std::uint32_t nanosecondsOfSecond(const FILETIME& time) {
    return static_cast<std::uint32_t>(stepsOf(time) % kStepsPerSecond * 100);
}

FileStatus statusOf(HANDLE file) {
    using Kind = FileStatus::Kind;
    const DWORD type = GetFileType(file);
    if (type == FILE_TYPE_PIPE) {
        return {Kind::Pipe, 0, 0, 0};
    }
    if (type != FILE_TYPE_DISK) {
        return {Kind::Device, 0, 0, 0};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info)) {
        return {Kind::Other, 0, 0, 0};
    }
    const Kind kind =
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? Kind::Folder : Kind::Regular;
    // A file's identity is its volume's serial number and its index on that volume.
    return {kind,
            (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
            info.dwVolumeSerialNumber,
            (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
            secondsSince1970(info.ftLastWriteTime),
            nanosecondsOfSecond(info.ftLastWriteTime)};
}

class WindowsFileSystem final : public FileSystem {
public:
    Result<FileStatus> status(const std::filesystem::path& path) override {
        // Windows takes such a name as a device in every folder. It is not opened, so that no
        // console or port is ever touched, and it is told the same whether one is there or not.
        if (isReservedDeviceName(fileLabel(path))) {
            return FileStatus{FileStatus::Kind::Device, 0, 0, 0};
        }
        // Opened for no access at all: only to ask what the name leads to, through links as on
        // Linux. A folder needs the backup flag to be opened.
        const HANDLE file = CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
                return FileStatus{};
            }
            return systemFailure("cannot look at " + fileLabel(path), error);
        }
        const FileStatus found = statusOf(file);
        CloseHandle(file);
        return found;
    }

    Result<FileStatus> status(int handle) override {
        const HANDLE file = handleOf(handle);
        if (file == INVALID_HANDLE_VALUE) {
            return systemFailure("cannot look at an open file", ERROR_INVALID_HANDLE);
        }
        return statusOf(file);
    }

    Result<int> open(const std::filesystem::path& path, Mode mode) override {
        DWORD access = GENERIC_READ;
        DWORD disposition = OPEN_EXISTING;
        switch (mode) {
            case Mode::Read:
                break;
            case Mode::ReadWrite:
                access |= GENERIC_WRITE;
                break;
            case Mode::CreateNew:
                access |= GENERIC_WRITE;
                disposition = CREATE_NEW;
                break;
        }
        // A file is opened for writing again while another program shares it with nobody, since
        // it may let go soon; a read is not waited for, since redraws read too.
        HANDLE file = INVALID_HANDLE_VALUE;
        const DWORD error = retriedWhileHeld(
            [&] {
                file = CreateFileW(path.c_str(), access, kShareAll, nullptr, disposition,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
                return file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
            },
            [mode](DWORD failed) { return mode != Mode::Read && isSharingError(failed); });
        if (error != ERROR_SUCCESS) {
            // Windows refuses to open a folder as a file with the same words as a missing
            // permission; the manager needs to know which of the two is in the way.
            if (error == ERROR_ACCESS_DENIED && isFolder(path)) {
                return mur::fail(FailureKind::NotRegular,
                                 "cannot open " + fileLabel(path) + ": Is a directory");
            }
            return heldAwareFailure("cannot open " + fileLabel(path), error, path,
                                    isSharingError(error));
        }
        handles_[nextHandle_] = file;
        return nextHandle_++;
    }

    Result<void> read(int handle, std::uint64_t offset, std::span<std::uint8_t> data) override {
        std::size_t done = 0;
        while (done < data.size()) {
            OVERLAPPED at = overlappedAt(offset + done);
            DWORD got = 0;
            if (!ReadFile(handleOf(handle), data.data() + done, pieceOf(data.size() - done), &got,
                          &at)) {
                const DWORD error = GetLastError();
                if (error != ERROR_HANDLE_EOF) {
                    return systemFailure("cannot read", error);
                }
                got = 0;
            }
            if (got == 0) {
                return mur::fail(FailureKind::TooShort, "the file ended early");
            }
            done += got;
        }
        return {};
    }

    Result<void> write(int handle, std::uint64_t offset,
                       std::span<const std::uint8_t> data) override {
        std::size_t done = 0;
        while (done < data.size()) {
            OVERLAPPED at = overlappedAt(offset + done);
            DWORD put = 0;
            if (!WriteFile(handleOf(handle), data.data() + done, pieceOf(data.size() - done), &put,
                           &at)) {
                const DWORD error = GetLastError();
                return systemFailure("cannot write", error);
            }
            // A write that says it is done and put nothing down set no error: the last error
            // is some earlier call's.
            if (put == 0) {
                return mur::fail(FailureKind::Io, "cannot write: nothing was written");
            }
            done += put;
        }
        return {};
    }

    Result<void> flush(int handle) override {
        return checked(FlushFileBuffers(handleOf(handle)),
                       [&] { return std::string("cannot flush"); });
    }

    Result<void> close(int handle) override {
        const HANDLE file = handleOf(handle);
        handles_.erase(handle);
        return checked(CloseHandle(file), [&] { return std::string("cannot close"); });
    }

    // One step that replaces the old file, written through to the disk before it returns.
    // Another program's open handle on the old file refuses the replace, as access denied or a
    // sharing violation; it is tried again for a while. A read-only file or a folder in its
    // place refuses it the same way, but at once and for good. A denied right to delete the old
    // file cannot be told apart so cheaply, and is rare where the temporary copy could just be
    // made: it is tried again as well.
    Result<void> rename(const std::filesystem::path& from,
                        const std::filesystem::path& to) override {
        DWORD unflushed = ERROR_SUCCESS;
        const auto heldByAnother = [&to](DWORD error) {
            return isSharingError(error) || (error == ERROR_ACCESS_DENIED && !refusesForGood(to));
        };
        const DWORD error =
            retriedWhileHeld([&] { return replaceFile(from, to, unflushed); }, heldByAnother);
        if (error != ERROR_SUCCESS) {
            return heldAwareFailure("cannot replace " + fileLabel(to), error, to,
                                    heldByAnother(error));
        }
        if (unflushed != ERROR_SUCCESS) {
            return mur::fail(FailureKind::NotLasting,
                             fileLabel(to) + " was replaced, but could not be flushed to the " +
                                 "disk, so the change may not last (" +
                                 windowsErrorText(unflushed) + ")");
        }
        return {};
    }

    // Without MOVEFILE_REPLACE_EXISTING it never replaces anything, not even an empty folder.
    Result<void> renameFolder(const std::filesystem::path& from,
                              const std::filesystem::path& to) override {
        return checked(MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH),
                       [&] { return "cannot rename the folder " + utf8Text(from); });
    }

    Result<void> removeFolder(const std::filesystem::path& folder) override {
        return checked(RemoveDirectoryW(folder.c_str()),
                       [&] { return "cannot remove the folder " + utf8Text(folder); });
    }

    Result<bool> isLink(const std::filesystem::path& path) override {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
                return false;
            }
            return systemFailure("cannot look at " + fileLabel(path), error);
        }
        return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    }

    Result<void> remove(const std::filesystem::path& path) override {
        return checked(DeleteFileW(path.c_str()),
                       [&] { return std::string("cannot remove " + fileLabel(path)); });
    }

    // Windows offers no flush of a folder entry; the rename above is written through instead.
    Result<void> flushFolder(const std::filesystem::path&) override { return {}; }

    Result<void> makeFolder(const std::filesystem::path& folder) override {
        return checked(CreateDirectoryW(folder.c_str(), nullptr),
                       [&] { return std::string("cannot make the folder " + utf8Text(folder)); });
    }

    // Windows tells the right to make files in a folder only by trying; the lock file made
    // right after this is that try, and its refusal says why.
    Result<void> mayChangeFolder(const std::filesystem::path& folder) override {
        return checked(GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES,
                       [&] { return std::string("cannot change the folder " + utf8Text(folder)); });
    }

    Result<std::vector<std::filesystem::path>> namesInFolder(
        const std::filesystem::path& folder) override {
        WIN32_FIND_DATAW found{};
        const std::filesystem::path pattern =
            (folder.empty() ? std::filesystem::path(".") : folder) / L"*";
        const HANDLE listing = FindFirstFileW(pattern.c_str(), &found);
        if (listing == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND) {
                return std::vector<std::filesystem::path>{};  // an empty drive has no "." either
            }
            return systemFailure("cannot list the folder " + utf8Text(folder), error);
        }
        std::vector<std::filesystem::path> names;
        do {
            const std::wstring_view name = found.cFileName;
            if (name != L"." && name != L"..") {
                names.emplace_back(name);
            }
        } while (FindNextFileW(listing, &found));
        const DWORD error = GetLastError();
        FindClose(listing);
        if (error != ERROR_NO_MORE_FILES) {
            return systemFailure("cannot list the folder " + utf8Text(folder), error);
        }
        return names;
    }

private:
    HANDLE handleOf(int handle) const {
        const auto it = handles_.find(handle);
        return it == handles_.end() ? INVALID_HANDLE_VALUE : it->second;
    }

    static OVERLAPPED overlappedAt(std::uint64_t offset) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        return at;
    }

    // Replaces `to` by `from`. Where Windows can (Windows 10 1607 and later, on NTFS), with POSIX
    // semantics: the old file's name goes over to the new file even while another program that
    // shares deleting has it open, as the simulator or a virus scanner may; that program keeps
    // the old file until it closes it. Then the renamed file is flushed, which writes the rename
    // through. Elsewhere (older Windows, FAT, many network shares, Wine) MoveFileExW does it, which
    // refuses while any program has the old file open. Returns the error, ERROR_SUCCESS when the
    // file was replaced; `unflushed` is then the flush's error.
    static DWORD replaceFile(const std::filesystem::path& from, const std::filesystem::path& to,
                             DWORD& unflushed) {
        const HANDLE file = CreateFileW(from.c_str(), DELETE | GENERIC_WRITE, kShareAll, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return GetLastError();
        }
        DWORD error = renameWithPosixSemantics(file, to);
        if (error == ERROR_SUCCESS) {
            unflushed = FlushFileBuffers(file) ? ERROR_SUCCESS : GetLastError();
        }
        CloseHandle(file);
        if (error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED ||
            error == ERROR_INVALID_FUNCTION || error == ERROR_CALL_NOT_IMPLEMENTED) {
            error = MoveFileExW(from.c_str(), to.c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
                        ? ERROR_SUCCESS
                        : GetLastError();
        }
        return error;
    }

    static DWORD renameWithPosixSemantics(HANDLE file, const std::filesystem::path& to) {
        const std::wstring& name = to.native();
        std::vector<std::byte> buffer(offsetof(RenameInfoEx, fileName) +
                                      (name.size() + 1) * sizeof(WCHAR));
        auto* info = reinterpret_cast<RenameInfoEx*>(buffer.data());
        info->flags = kRenameReplaceIfExists | kRenamePosixSemantics;
        info->rootDirectory = nullptr;
        info->fileNameLength = static_cast<DWORD>(name.size() * sizeof(WCHAR));
        std::memcpy(info->fileName, name.c_str(), (name.size() + 1) * sizeof(WCHAR));
        return SetFileInformationByHandle(file, kFileRenameInfoEx, info,
                                          static_cast<DWORD>(buffer.size()))
                   ? ERROR_SUCCESS
                   : GetLastError();
    }

    // Whether `path` is read-only or a folder, which no wait makes replaceable.
    static bool refusesForGood(const std::filesystem::path& path) {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES &&
               (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0;
    }

    static bool isFolder(const std::filesystem::path& path) {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES &&
               (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    }

    // ReadFile and WriteFile take at most a DWORD of bytes at a time.
    static DWORD pieceOf(std::size_t left) {
        return static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30));
    }

    static Failure systemFailure(const std::string& what, DWORD error) {
        return mur::fail(kindOf(error), what + ": " + windowsErrorText(error));
    }

    // The failure of an operation on `path` that met `error`; when another program's handle was
    // in the way (`held`), the sentence says so and what the manager can do.
    static Failure heldAwareFailure(const std::string& what, DWORD error,
                                    const std::filesystem::path& path, bool held) {
        if (!held) {
            return systemFailure(what, error);
        }
        return mur::fail(kindOf(error), what + ": " + heldErrorText(error, path));
    }

    // Nothing when the call is `done`, otherwise its failure. The error is taken before `what`
    // makes the sentence, since anything that runs in between may change it.
    template <class Words>
    static Result<void> checked(BOOL done, const Words& what) {
        if (done) {
            return {};
        }
        const DWORD error = GetLastError();
        return systemFailure(what(), error);
    }

    static FailureKind kindOf(DWORD error) {
        switch (error) {
            case ERROR_FILE_NOT_FOUND:
            case ERROR_PATH_NOT_FOUND:
                return FailureKind::Missing;
            case ERROR_ACCESS_DENIED:
            case ERROR_SHARING_VIOLATION:
            case ERROR_LOCK_VIOLATION:
            case ERROR_WRITE_PROTECT:
                return FailureKind::NoAccess;
            case ERROR_FILE_EXISTS:
            case ERROR_ALREADY_EXISTS:
            case ERROR_DIR_NOT_EMPTY:
                return FailureKind::Exists;
            default:
                return FailureKind::Io;
        }
    }

    std::map<int, HANDLE> handles_;
    int nextHandle_ = 3;
};

}  // namespace

FileSystem& realFileSystem() {
    static WindowsFileSystem fs;
    return fs;
}

}  // namespace mur
