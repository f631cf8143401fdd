#include "league/LeagueLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mur {

struct LeagueLock::LockFile {
    LockFile(int openHandle, std::filesystem::path name)
        : handle(openHandle), path(std::move(name)) {}
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    // The name goes while the file is still locked: a program that opened it meanwhile finds,
    // once it has the lock, that the name no longer leads to its file, and tries again.
    ~LockFile();

    int handle;
    std::filesystem::path path;
};

namespace {

// A holder lets go between another program's open and its lock only rarely; a name that keeps
// changing after this many tries is left alone.
constexpr int kAttempts = 8;

// The lock file's handle, or the error that stopped the open.
struct OpenedLockFile {
    int handle = -1;
    int error = 0;
};

// Opens the lock file for reading, which is all a lock needs, so that a file another user made
// locks as well; a link is never followed. A missing lock file is made, empty.
OpenedLockFile openLockFile(const std::filesystem::path& path) {
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int handle = ::open(path.c_str(), kFlags);
    if (handle < 0 && errno == ENOENT) {
        handle = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0644);
    }
    return {handle, handle < 0 ? errno : 0};
}

// Whether the name still leads to the open file.
bool stillNamed(int handle, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(handle, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Why an open lock file cannot serve as one; empty when it can.
std::string unusable(int handle) {
    struct stat info {};
    if (::fstat(handle, &info) != 0) {
        return std::strerror(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return "it is a folder, not a file";
    }
    return S_ISREG(info.st_mode) ? "" : "it is not a regular file";
}

std::string systemWords(int error) {
    return error == ELOOP ? "it is a symbolic link" : std::strerror(error);
}

}  // namespace

LeagueLock::LockFile::~LockFile() {
    if (stillNamed(handle, path)) {
        ::unlink(path.c_str());
    }
    ::close(handle);
}

LeagueLock LeagueLock::refused(std::string refusal, std::string advice) {
    LeagueLock lock;
    lock.refusal_ = std::move(refusal);
    lock.advice_ = std::move(advice);
    return lock;
}

bool refusedAsReader(const LeagueLock& lock, UserPrompt& prompt) {
    if (lock.refusal().empty()) {
        return false;
    }
    prompt.detailedMessage(lock.refusal(), lock.advice());
    return true;
}

LeagueLock LeagueLock::take(FileSystem& fs, const std::filesystem::path& folder) {
    if (!fs.mayChangeFolder(folder)) {
        return refused("This league can only be read here: " + fs.lastError() +
                           ". Moves and line files are not written.",
                       "To move players or write line files, open the league where your user "
                       "may write into its folder.");
    }
    const auto cannotLock = [&folder](const std::string& why) {
        return refused(std::string("MUR-GM cannot lock this league (") + kLeagueLockName + ": " +
                           why + "), so it only reads it: moves and line files are not written.",
                       std::string("If no other MUR-GM has this league open, remove ") +
                           kLeagueLockName + " from " + folder.string() +
                           " and open the league again.");
    };
    const std::filesystem::path path = folder / kLeagueLockName;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const OpenedLockFile opened = openLockFile(path);
        if (opened.handle < 0) {
            if (opened.error == EEXIST) {
                continue;  // another program made it between the two opens
            }
            return cannotLock(systemWords(opened.error));
        }
        if (const std::string why = unusable(opened.handle); !why.empty()) {
            ::close(opened.handle);
            return cannotLock(why);
        }
        if (::flock(opened.handle, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(opened.handle);
            if (error != EWOULDBLOCK) {
                return cannotLock(systemWords(error));
            }
            return refused(
                "Another MUR-GM has this league open, so this one only reads it: "
                "moves and line files are not written.",
                "Close the other MUR-GM, then open the league again to move players "
                "or write line files.");
        }
        if (!stillNamed(opened.handle, path)) {
            ::close(opened.handle);  // its holder let go and removed it: lock the next one
            continue;
        }
        LeagueLock lock;
        lock.file_ = std::make_shared<const LockFile>(opened.handle, path);
        return lock;
    }
    return cannotLock("it kept being replaced while MUR-GM tried to lock it");
}

}  // namespace mur
