#include "league/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace mur {
namespace {

std::string fileLabel(const std::filesystem::path& path) {
    return path.filename().string();
}

class PosixFileSystem final : public FileSystem {
public:
    bool exists(const std::filesystem::path& path) override {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0;
    }

    std::optional<std::uint64_t> size(const std::filesystem::path& path) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(info.st_size);
    }

    int open(const std::filesystem::path& path, Mode mode) override {
        int flags = O_CLOEXEC;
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
        syncFolder(to);
        return true;
    }

    bool remove(const std::filesystem::path& path) override {
        if (::unlink(path.c_str()) != 0) {
            return fail("cannot remove " + fileLabel(path));
        }
        syncFolder(path);
        return true;
    }

    std::string lastError() const override { return lastError_; }

private:
    // The rename itself is only durable once the folder entry is on disk.
    static void syncFolder(const std::filesystem::path& file) {
        std::filesystem::path folder = file.parent_path();
        if (folder.empty()) {
            folder = ".";
        }
        const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle >= 0) {
            ::fsync(handle);
            ::close(handle);
        }
    }

    bool fail(const std::string& what) { return failWith(what + ": " + std::strerror(errno)); }
    bool failWith(const std::string& what) {
        lastError_ = what;
        return false;
    }

    std::string lastError_;
};

// Closes a handle on every path out of a function.
class OpenFile {
public:
    OpenFile(FileSystem& fs, int handle) : fs_(fs), handle_(handle) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (handle_ >= 0) {
            fs_.close(handle_);
        }
    }
    int handle() const { return handle_; }
    bool closeNow() {
        const int handle = handle_;
        handle_ = -1;
        return fs_.close(handle);
    }

private:
    FileSystem& fs_;
    int handle_;
};

std::string describe(FileSystem& fs, const std::filesystem::path& path) {
    return fileLabel(path) + ": " + fs.lastError();
}

std::string notRemoved(FileSystem& fs, const std::filesystem::path& path) {
    return fileLabel(path) + " could not be removed (" + fs.lastError() + ")";
}

// A rename would replace even a read-only file, as long as its folder may be written; a file
// the manager made read-only is kept as it is instead.
bool mayBeReplaced(FileSystem& fs, const std::filesystem::path& path) {
    if (!fs.exists(path)) {
        return true;
    }
    const int handle = fs.open(path, FileSystem::Mode::ReadWrite);
    if (handle < 0) {
        return false;
    }
    fs.close(handle);
    return true;
}

}  // namespace

FileSystem& realFileSystem() {
    static PosixFileSystem fs;
    return fs;
}

std::optional<Bytes> readFileRange(FileSystem& fs, const std::filesystem::path& path,
                                   std::uint64_t offset, std::size_t length, std::string& error) {
    const auto size = fs.size(path);
    if (!size) {
        error = fileLabel(path) + " is missing";
        return std::nullopt;
    }
    if (*size < offset + length) {
        error = fileLabel(path) + " is too short: " + std::to_string(*size) + " bytes, " +
                std::to_string(offset + length) + " are needed";
        return std::nullopt;
    }
    const int handle = fs.open(path, FileSystem::Mode::Read);
    if (handle < 0) {
        error = fs.lastError();
        return std::nullopt;
    }
    OpenFile file(fs, handle);
    Bytes data(length);
    if (!fs.read(handle, offset, data)) {
        error = describe(fs, path);
        return std::nullopt;
    }
    return data;
}

std::optional<Bytes> readWholeFile(FileSystem& fs, const std::filesystem::path& path,
                                   std::string& error) {
    const auto size = fs.size(path);
    if (!size) {
        error = fileLabel(path) + " is missing";
        return std::nullopt;
    }
    return readFileRange(fs, path, 0, static_cast<std::size_t>(*size), error);
}

bool saveFileAtomically(FileSystem& fs, const std::filesystem::path& path, const Bytes& data,
                        std::string& error) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    if (fs.exists(temporary) && !fs.remove(temporary)) {
        error = notRemoved(fs, temporary) + ", a leftover of an earlier save";
        return false;
    }
    if (!mayBeReplaced(fs, path)) {
        error = fs.lastError();
        return false;
    }
    const int handle = fs.open(temporary, FileSystem::Mode::CreateNew);
    if (handle < 0) {
        error = fs.lastError();
        return false;
    }
    OpenFile file(fs, handle);
    const bool written = fs.write(handle, 0, data) && fs.flush(handle);
    const std::string writeError = written ? std::string() : describe(fs, temporary);
    const bool closed = file.closeNow();
    if (!written || !closed || !fs.rename(temporary, path)) {
        error = written ? fs.lastError() : writeError;
        if (!fs.remove(temporary)) {
            // The old file is still whole; the next save removes the leftover first.
            error += "; " + notRemoved(fs, temporary) + " and goes with the next save";
        }
        return false;
    }
    return true;
}

bool readFileInPieces(FileSystem& fs, const std::filesystem::path& path, std::uint64_t length,
                      std::size_t pieceSize,
                      const std::function<bool(std::span<const std::uint8_t>)>& take,
                      std::string& error) {
    const int handle = fs.open(path, FileSystem::Mode::Read);
    if (handle < 0) {
        error = fs.lastError();
        return false;
    }
    OpenFile file(fs, handle);
    Bytes buffer(static_cast<std::size_t>(std::min<std::uint64_t>(length, pieceSize)));
    for (std::uint64_t offset = 0; offset < length; offset += pieceSize) {
        const std::span<std::uint8_t> piece(
            buffer.data(),
            static_cast<std::size_t>(std::min<std::uint64_t>(pieceSize, length - offset)));
        if (!fs.read(handle, offset, piece)) {
            error = describe(fs, path);
            return false;
        }
        if (!take(piece)) {
            break;
        }
    }
    return true;
}

}  // namespace mur
