#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "league/LockFile.h"

namespace mur::lockfile {
namespace {

// Opens the lock file for reading, which is all flock needs, so that a file another user made
// locks as well; a link is never followed. A missing lock file is made, empty.
int openLockFile(const std::filesystem::path& path) {
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    const int handle = ::open(path.c_str(), kFlags);
    if (handle >= 0 || errno != ENOENT) {
        return handle;
    }
    return ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0644);
}

// Whether the name still leads to the open file.
bool namesFile(int handle, const std::filesystem::path& path) {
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

// The open, locked lock file. The name goes while the file is still locked: a program that
// opened it meanwhile finds, once it has the lock, that the name no longer leads to its file,
// and tries again.
struct HeldFile final : HeldLock {
    HeldFile(int openHandle, std::filesystem::path name)
        : handle(openHandle), path(std::move(name)) {}
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() override {
        if (stillNamed()) {
            ::unlink(path.c_str());
        }
        ::close(handle);
    }
    bool stillNamed() const override { return namesFile(handle, path); }

    int handle;
    std::filesystem::path path;
};

Attempt closedWith(int handle, Attempt::Outcome outcome, std::string why = {}) {
    ::close(handle);
    return {outcome, std::move(why), nullptr};
}

}  // namespace

Attempt lockOnce(const std::filesystem::path& path) {
    using Outcome = Attempt::Outcome;
    const int handle = openLockFile(path);
    if (handle < 0) {
        // Made by another program between the two opens: as good as replaced.
        return errno == EEXIST ? Attempt{Outcome::Replaced, {}, nullptr}
                               : Attempt{Outcome::Unusable, systemWords(errno), nullptr};
    }
    if (std::string why = unusable(handle); !why.empty()) {
        return closedWith(handle, Outcome::Unusable, std::move(why));
    }
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        return error == EWOULDBLOCK ? closedWith(handle, Outcome::HeldByAnother)
                                    : closedWith(handle, Outcome::Unusable, systemWords(error));
    }
    if (!namesFile(handle, path)) {
        return closedWith(handle, Outcome::Replaced);
    }
    return {Outcome::Held, {}, std::make_shared<const HeldFile>(handle, path)};
}

}  // namespace mur::lockfile
