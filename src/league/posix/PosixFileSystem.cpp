#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "league/FileSystem.h"

#include "league/PathText.h"

namespace mur {
namespace {

std::string fileLabel(const std::filesystem::path& path) {
    return utf8Text(path.filename());
}

class PosixFileSystem final : public FileSystem {
public:
    Result<FileStatus> status(const std::filesystem::path& path) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) {
                return FileStatus{};
            }
            return systemFailure("cannot look at " + fileLabel(path));
        }
        return statusOf(info);
    }

    Result<FileStatus> status(int handle) override {
        struct stat info {};
        if (::fstat(handle, &info) != 0) {
            return systemFailure("cannot look at an open file");
        }
        return statusOf(info);
    }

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
        const int handle = ::open(path.c_str(), flags, 0644);
        if (handle < 0) {
            return systemFailure("cannot open " + fileLabel(path));
        }
        return handle;
    }

    Result<void> read(int handle, std::uint64_t offset, std::span<std::uint8_t> data) override {
        std::size_t done = 0;
        while (done < data.size()) {
            const ssize_t got = ::pread(handle, data.data() + done, data.size() - done,
                                        static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got == 0) {
                return mur::fail(FailureKind::TooShort, "the file ended early");
            }
            if (got < 0) {
                return systemFailure("cannot read");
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
            if (put <= 0) {
                return systemFailure("cannot write");
            }
            done += static_cast<std::size_t>(put);
        }
        return {};
    }

    Result<void> flush(int handle) override {
        return succeeded(errorUnless(::fsync(handle) == 0), "cannot flush");
    }

    Result<void> close(int handle) override {
        return succeeded(errorUnless(::close(handle) == 0), "cannot close");
    }

    Result<void> rename(const std::filesystem::path& from,
                        const std::filesystem::path& to) override {
        return succeeded(errorUnless(::rename(from.c_str(), to.c_str()) == 0),
                         "cannot replace " + fileLabel(to));
    }

    Result<void> remove(const std::filesystem::path& path) override {
        if (::unlink(path.c_str()) != 0) {
            return systemFailure("cannot remove " + fileLabel(path));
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
        if (folder.empty()) {
            folder = ".";
        }
        const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0) {
            return systemFailure("cannot open the folder of " + fileLabel(file));
        }
        Result<void> flushed = succeeded(errorUnless(::fsync(handle) == 0),
                                         "cannot flush the folder of " + fileLabel(file));
        ::close(handle);
        return flushed;
    }

    Result<void> makeFolder(const std::filesystem::path& folder) override {
        return succeeded(errorUnless(::mkdir(folder.c_str(), 0755) == 0),
                         "cannot make the folder " + utf8Text(folder));
    }

    Result<void> mayChangeFolder(const std::filesystem::path& folder) override {
        return succeeded(errorUnless(::access(folder.c_str(), W_OK | X_OK) == 0),
                         "cannot change the folder " + utf8Text(folder));
    }

    Result<std::vector<std::filesystem::path>> namesInFolder(
        const std::filesystem::path& folder) override {
        DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
        if (listing == nullptr) {
            return systemFailure("cannot list the folder " + utf8Text(folder));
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
        const int error = errno;
        ::closedir(listing);
        const Result<void> complete =
            succeeded(error, "cannot list the folder " + utf8Text(folder));
        if (!complete) {
            return complete.failure();
        }
        return names;
    }

private:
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

    // What errno says of the call that just failed.
    static Failure systemFailure(const std::string& what) {
        const int error = errno;
        return mur::fail(kindOf(error), what + ": " + std::strerror(error));
    }

    // The errno of the call that returned `done`, or 0; taken as an argument of its own, so
    // that nothing made for the sentence can change it first.
    static int errorUnless(bool done) { return done ? 0 : errno; }

    static Result<void> succeeded(int error, const std::string& what) {
        if (error != 0) {
            return mur::fail(kindOf(error), what + ": " + std::strerror(error));
        }
        return {};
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
                return FailureKind::Exists;
            default:
                return FailureKind::Io;
        }
    }
};

}  // namespace

FileSystem& realFileSystem() {
    static PosixFileSystem fs;
    return fs;
}

}  // namespace mur
