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
    std::optional<FileStatus> status(const std::filesystem::path& path) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) {
                return FileStatus{};
            }
            fail("cannot look at " + fileLabel(path));
            return std::nullopt;
        }
        return statusOf(info);
    }

    std::optional<FileStatus> status(int handle) override {
        struct stat info {};
        if (::fstat(handle, &info) != 0) {
            fail("cannot look at an open file");
            return std::nullopt;
        }
        return statusOf(info);
    }

    int open(const std::filesystem::path& path, Mode mode) override {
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
            fail("cannot open " + fileLabel(path));
        }
        return handle;
    }

    bool read(int handle, std::uint64_t offset, std::span<std::uint8_t> data) override {
        std::size_t done = 0;
        while (done < data.size()) {
            const ssize_t got = ::pread(handle, data.data() + done, data.size() - done,
                                        static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return got == 0 ? failWith("the file ended early") : fail("cannot read");
            }
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

    bool write(int handle, std::uint64_t offset, std::span<const std::uint8_t> data) override {
        std::size_t done = 0;
        while (done < data.size()) {
            const ssize_t put = ::pwrite(handle, data.data() + done, data.size() - done,
                                         static_cast<off_t>(offset + done));
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put <= 0) {
                return fail("cannot write");
            }
            done += static_cast<std::size_t>(put);
        }
        return true;
    }

    bool flush(int handle) override { return ::fsync(handle) == 0 || fail("cannot flush"); }

    bool close(int handle) override { return ::close(handle) == 0 || fail("cannot close"); }

    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            return fail("cannot replace " + fileLabel(to));
        }
        return true;
    }

    bool remove(const std::filesystem::path& path) override {
        if (::unlink(path.c_str()) != 0) {
            return fail("cannot remove " + fileLabel(path));
        }
        // Should the removal not reach the disk, the file comes back: a journal whose move is
        // undone whole, or a leftover temporary file that the next save removes. So a failed
        // flush here loses nothing, and is not told.
        flushFolder(path);
        return true;
    }

    // A rename or removal is only durable once the folder entry is on the disk.
    bool flushFolder(const std::filesystem::path& file) override {
        std::filesystem::path folder = file.parent_path();
        if (folder.empty()) {
            folder = ".";
        }
        const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0) {
            return fail("cannot open the folder of " + fileLabel(file));
        }
        const bool flushed =
            ::fsync(handle) == 0 || fail("cannot flush the folder of " + fileLabel(file));
        ::close(handle);
        return flushed;
    }

    bool makeFolder(const std::filesystem::path& folder) override {
        if (::mkdir(folder.c_str(), 0755) != 0) {
            return fail("cannot make the folder " + utf8Text(folder));
        }
        return true;
    }

    bool mayChangeFolder(const std::filesystem::path& folder) override {
        if (::access(folder.c_str(), W_OK | X_OK) != 0) {
            return fail("cannot change the folder " + utf8Text(folder));
        }
        return true;
    }

    std::optional<std::vector<std::filesystem::path>> namesInFolder(
        const std::filesystem::path& folder) override {
        DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
        if (listing == nullptr) {
            fail("cannot list the folder " + utf8Text(folder));
            return std::nullopt;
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
        const bool complete = errno == 0 || fail("cannot list the folder " + utf8Text(folder));
        ::closedir(listing);
        return complete ? std::optional(std::move(names)) : std::nullopt;
    }

    std::string lastError() const override { return lastError_; }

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

    bool fail(const std::string& what) { return failWith(what + ": " + std::strerror(errno)); }
    bool failWith(const std::string& what) {
        lastError_ = what;
        return false;
    }

    std::string lastError_;
};

}  // namespace

FileSystem& realFileSystem() {
    static PosixFileSystem fs;
    return fs;
}

}  // namespace mur
