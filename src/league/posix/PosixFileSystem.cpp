/*
 * Implements FileSystem with POSIX calls. Each failed call becomes a Failure built by
 * systemFailure or checked: errno is captured first, mapped to a FailureKind by kindOf, and the
 * system's own words are added after the sentence. In status and isLink, a path that does not
 * exist is not a failure. read and write loop over pread and pwrite at explicit offsets, so no
 * file position is shared between calls. remove, and callers of flushFolder, make folder changes
 * reach the disk. realFileSystem hands out one instance for the whole program.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "league/FileSystem.h"

#include "league/PathText.h"

namespace mur {
namespace {

// Only the last part of the path, in UTF-8, so a sentence names the file without its folder.
std::string fileLabel(const std::filesystem::path& path) {
    return utf8Text(path.filename());
}

class PosixFileSystem final : public FileSystem {
public:
    // A missing path, or one whose leading part is not a folder, gives a FileStatus left at its
    // defaults rather than a failure.
    Result<FileStatus> status(const std::filesystem::path& path) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) {
                return FileStatus{};
            }
            return systemFailure([&] { return "cannot look at " + fileLabel(path); });
        }
        return statusOf(info);
    }

    Result<FileStatus> status(int handle) override {
        struct stat info {};
        if (::fstat(handle, &info) != 0) {
            return systemFailure([&] { return "cannot look at an open file"; });
        }
        return statusOf(info);
    }

    // O_CLOEXEC keeps the handle out of programs this one starts.
    Result<int> open(const std::filesystem::path& path, Mode mode) override {
        // Without O_NONBLOCK, opening a pipe waits for a writer and some devices wait too.
        int flags = O_CLOEXEC | O_NONBLOCK;
        switch (mode) {
            case Mode::Read:
                flags |= O_RDONLY;
                break;
            case Mode::ReadWrite:
                flags |= O_RDWR;
                break;
            case Mode::CreateNew:
                flags |= O_RDWR | O_CREAT | O_EXCL;
                break;
        }
        // The mode 0644 only matters for CreateNew. O_EXCL makes CreateNew fail with EEXIST, which
        // kindOf reports as Exists, when the name is already taken.
        const int handle = ::open(path.c_str(), flags, 0644);
        if (handle < 0) {
            return systemFailure([&] { return "cannot open " + fileLabel(path); });
        }
        return handle;
    }

    Result<void> read(int handle, std::uint64_t offset, std::span<std::uint8_t> data) override {
        std::size_t done = 0;
        // pread may return fewer bytes than asked, so the loop goes on at offset + done. For
        // example, 100 bytes at offset 400 with a first read of 60 continues with 40 bytes at 460.
        while (done < data.size()) {
            const ssize_t got = ::pread(handle, data.data() + done, data.size() - done,
                                        static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            // End of file before the span is full is reported as TooShort rather than Io.
            if (got == 0) {
                return mur::fail(FailureKind::TooShort, "the file ended early");
            }
            if (got < 0) {
                return systemFailure([&] { return "cannot read"; });
            }
            done += static_cast<std::size_t>(got);
        }
        return {};
    }

    Result<void> write(int handle, std::uint64_t offset,
                       std::span<const std::uint8_t> data) override {
        std::size_t done = 0;
        while (done < data.size()) {
            const ssize_t put = ::pwrite(handle, data.data() + done, data.size() - done,
                                         static_cast<off_t>(offset + done));
            if (put < 0 && errno == EINTR) {
                continue;
            }
            // A write that puts nothing ends the loop as a failure rather than spinning.
            if (put <= 0) {
                return systemFailure([&] { return "cannot write"; });
            }
            done += static_cast<std::size_t>(put);
        }
        return {};
    }

    Result<void> flush(int handle) override {
        return checked(::fsync(handle) == 0, [&] { return std::string("cannot flush"); });
    }

    Result<void> close(int handle) override {
        return checked(::close(handle) == 0, [&] { return std::string("cannot close"); });
    }

    // POSIX rename replaces an existing `to` in one step, hence the sentence's "replace".
    Result<void> rename(const std::filesystem::path& from,
                        const std::filesystem::path& to) override {
        return checked(::rename(from.c_str(), to.c_str()) == 0,
                       [&] { return std::string("cannot replace " + fileLabel(to)); });
    }

    Result<void> remove(const std::filesystem::path& path) override {
        if (::unlink(path.c_str()) != 0) {
            return systemFailure([&] { return "cannot remove " + fileLabel(path); });
        }
        // Should the removal not reach the disk, the file comes back: a journal whose move is
        // undone whole, or a leftover temporary file that the next save removes. So a failed
        // flush here loses nothing, and is not told.
        (void)flushFolder(path);
        return {};
    }

    // A rename or removal is only durable once the folder entry is on the disk.
    Result<void> flushFolder(const std::filesystem::path& file) override {
        std::filesystem::path folder = file.parent_path();
        // A bare file name has an empty parent, which means the current folder.
        if (folder.empty()) {
            folder = ".";
        }
        // O_DIRECTORY makes the open fail unless the path is a folder; read-only access is enough
        // for fsync.
        const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0) {
            return systemFailure([&] { return "cannot open the folder of " + fileLabel(file); });
        }
        Result<void> flushed = checked(::fsync(handle) == 0, [&] {
            return std::string("cannot flush the folder of " + fileLabel(file));
        });
        ::close(handle);
        // The handle is closed whatever fsync returned; the fsync outcome is what is returned.
        return flushed;
    }

    Result<void> makeFolder(const std::filesystem::path& folder) override {
        // The process umask further narrows 0755. An existing folder fails with EEXIST, reported
        // as Exists.
        return checked(::mkdir(folder.c_str(), 0755) == 0,
                       [&] { return std::string("cannot make the folder " + utf8Text(folder)); });
    }

    Result<void> renameFolder(const std::filesystem::path& from,
                              const std::filesystem::path& to) override {
        // RENAME_NOREPLACE fails with EEXIST rather than overwriting an existing `to`.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
            return {};
        }
        // A file system without RENAME_NOREPLACE still refuses to replace a folder that holds
        // anything, and the one folder this is for is never empty.
        if (errno != EINVAL) {
            return systemFailure([&] { return "cannot rename the folder " + utf8Text(from); });
        }
        return checked(::rename(from.c_str(), to.c_str()) == 0,
                       [&] { return "cannot rename the folder " + utf8Text(from); });
    }

    Result<void> removeFolder(const std::filesystem::path& folder) override {
        // A folder that still holds entries fails with ENOTEMPTY, reported as Exists.
        return checked(::rmdir(folder.c_str()) == 0,
                       [&] { return "cannot remove the folder " + utf8Text(folder); });
    }

    Result<bool> isLink(const std::filesystem::path& path) override {
        struct stat info {};
        // lstat looks at the link itself rather than its target.
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) {
                return false;
            }
            return systemFailure([&] { return "cannot look at " + fileLabel(path); });
        }
        return S_ISLNK(info.st_mode);
    }

    Result<void> mayChangeFolder(const std::filesystem::path& folder) override {
        // Adding or removing entries needs both write and search permission on the folder. access
        // checks them for the real user ID.
        return checked(::access(folder.c_str(), W_OK | X_OK) == 0,
                       [&] { return std::string("cannot change the folder " + utf8Text(folder)); });
    }

    Result<std::vector<std::filesystem::path>> namesInFolder(
        const std::filesystem::path& folder) override {
        DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
        if (listing == nullptr) {
            return systemFailure([&] { return "cannot list the folder " + utf8Text(folder); });
        }
        std::vector<std::filesystem::path> names;
        // readdir tells its end from its failure only through errno.
        errno = 0;
        while (const dirent* entry = ::readdir(listing)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") {
                names.emplace_back(name);
            }
            errno = 0;
        }
        // errno is saved before closedir, which may change it.
        const int error = errno;
        ::closedir(listing);
        if (error != 0) {
            return failureOf(error, "cannot list the folder " + utf8Text(folder));
        }
        return names;
    }

private:
    // Sockets and anything else unlisted fall to Other. The modification time keeps both seconds
    // and nanoseconds.
    static FileStatus statusOf(const struct stat& info) {
        using Kind = FileStatus::Kind;
        Kind kind = Kind::Other;
        if (S_ISREG(info.st_mode)) {
            kind = Kind::Regular;
        } else if (S_ISDIR(info.st_mode)) {
            kind = Kind::Folder;
        } else if (S_ISFIFO(info.st_mode)) {
            kind = Kind::Pipe;
        } else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
            kind = Kind::Device;
        }
        return {kind,
                static_cast<std::uint64_t>(info.st_size),
                static_cast<std::uint64_t>(info.st_dev),
                static_cast<std::uint64_t>(info.st_ino),
                static_cast<std::int64_t>(info.st_mtim.tv_sec),
                static_cast<std::uint32_t>(info.st_mtim.tv_nsec)};
    }

    // The failure of the call that just failed. errno is taken before `what` makes the
    // sentence, since anything that runs in between (an allocation, a conversion) may change it.
    template <class Words>
    static Failure systemFailure(const Words& what) {
        const int error = errno;
        return failureOf(error, what());
    }

    // Nothing when the call is `done`, otherwise its failure, as above.
    template <class Words>
    static Result<void> checked(bool done, const Words& what) {
        if (done) {
            return {};
        }
        return systemFailure(what);
    }

    // For example, ENOENT with "cannot open x" gives a Missing failure reading "cannot open x: "
    // followed by strerror's text.
    static Failure failureOf(int error, const std::string& what) {
        return mur::fail(kindOf(error), what + ": " + std::strerror(error));
    }

    static FailureKind kindOf(int error) {
        switch (error) {
            case ENOENT:
            case ENOTDIR:
                return FailureKind::Missing;
            case EISDIR:
                return FailureKind::NotRegular;
            case EACCES:
            case EPERM:
            case EROFS:
                return FailureKind::NoAccess;
            case EEXIST:
            case ENOTEMPTY:
                return FailureKind::Exists;
            default:
                return FailureKind::Io;
        }
    }
};

}  // namespace

// A function-local static: built on the first call, then the same object every time.
FileSystem& realFileSystem() {
    static PosixFileSystem fs;
    return fs;
}

}  // namespace mur
