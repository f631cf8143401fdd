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

    bool mayChangeFolder(const std::filesystem::path& folder) override {
        if (::access(folder.c_str(), W_OK | X_OK) != 0) {
            return fail("cannot change the folder " + folder.string());
        }
        return true;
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
        return {kind, static_cast<std::uint64_t>(info.st_size),
                static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    }

    bool fail(const std::string& what) { return failWith(what + ": " + std::strerror(errno)); }
    bool failWith(const std::string& what) {
        lastError_ = what;
        return false;
    }

    std::string lastError_;
};

std::string describe(FileSystem& fs, const std::filesystem::path& path) {
    return fileLabel(path) + ": " + fs.lastError();
}

std::string notRemoved(FileSystem& fs, const std::filesystem::path& path) {
    return fileLabel(path) + " could not be removed (" + fs.lastError() + ")";
}

// A rename would replace even a read-only file, as long as its folder may be written; a file
// the manager made read-only is kept as it is instead.
Result<void> mayBeReplaced(FileSystem& fs, const std::filesystem::path& path) {
    const auto found = lookAt(fs, path);
    if (!found) {
        return fail(found.error());
    }
    if (found->kind == FileStatus::Kind::Missing) {
        return {};
    }
    if (auto file = openFile(fs, path, FileSystem::Mode::ReadWrite); !file) {
        return fail(file.error());
    }
    return {};
}

// Writes and flushes the temporary file and closes it; the failure names the file when the
// write or flush failed.
Result<void> writeTemporary(FileSystem& fs, FileHandle file, const std::filesystem::path& temporary,
                            const Bytes& data) {
    const bool written = fs.write(file.get(), 0, data) && fs.flush(file.get());
    const std::string writeError = written ? std::string() : describe(fs, temporary);
    const Result<void> closed = file.closeNow();
    if (!written) {
        return fail(writeError);
    }
    return closed;
}

}  // namespace

FileSystem& realFileSystem() {
    static PosixFileSystem fs;
    return fs;
}

Result<void> FileHandle::closeNow() {
    const int handle = std::exchange(handle_, -1);
    if (!fs_->close(handle)) {
        return fail(fs_->lastError());
    }
    return {};
}

void FileHandle::release() {
    if (handle_ >= 0) {
        fs_->close(std::exchange(handle_, -1));
    }
}

Result<FileHandle> openFile(FileSystem& fs, const std::filesystem::path& path,
                            FileSystem::Mode mode) {
    const int handle = fs.open(path, mode);
    if (handle < 0) {
        return fail(fs.lastError());
    }
    return FileHandle(fs, handle);
}

Result<FileStatus> lookAt(FileSystem& fs, const std::filesystem::path& path) {
    const auto status = fs.status(path);
    if (!status) {
        return fail(fs.lastError());
    }
    return *status;
}

bool isMissing(const Result<FileStatus>& found) {
    return found && found->kind == FileStatus::Kind::Missing;
}

bool sameFile(const FileStatus& a, const FileStatus& b) {
    return a.kind == FileStatus::Kind::Regular && b.kind == FileStatus::Kind::Regular &&
           a.device == b.device && a.inode == b.inode;
}

bool replacedAfterFailedSave(FileSystem& fs, const std::filesystem::path& path,
                             const std::optional<FileStatus>& before) {
    const auto after = fs.status(path);
    return before && after && after->kind == FileStatus::Kind::Regular &&
           !sameFile(*before, *after);
}

Result<void> mustBeRegular(const FileStatus& status, const std::filesystem::path& path) {
    using Kind = FileStatus::Kind;
    switch (status.kind) {
        case Kind::Regular:
            return {};
        case Kind::Missing:
            return fail(fileLabel(path) + " is missing");
        case Kind::Folder:
            return fail(fileLabel(path) + " is a folder, not a file");
        case Kind::Pipe:
            return fail(fileLabel(path) + " is a pipe, not a file");
        case Kind::Device:
            return fail(fileLabel(path) + " is a device, not a file");
        case Kind::Other:
            break;
    }
    return fail(fileLabel(path) + " is not a regular file");
}

Result<OpenedFile> openRegularFile(FileSystem& fs, const std::filesystem::path& path,
                                   FileSystem::Mode mode) {
    const auto named = fs.status(path);
    if (!named) {
        return fail(fs.lastError());
    }
    if (const Result<void> regular = mustBeRegular(*named, path); !regular) {
        return fail(regular.error());
    }
    auto file = openFile(fs, path, mode);
    if (!file) {
        return fail(file.error());
    }
    // The name may have been given to something else since it was looked at.
    const auto opened = fs.status(file->get());
    if (!opened) {
        return fail(describe(fs, path));
    }
    if (const Result<void> regular = mustBeRegular(*opened, path); !regular) {
        return fail(regular.error());
    }
    return OpenedFile{std::move(*file), *opened};
}

Result<Bytes> readFileRange(FileSystem& fs, const std::filesystem::path& path, std::uint64_t offset,
                            std::size_t length) {
    const auto file = openRegularFile(fs, path, FileSystem::Mode::Read);
    if (!file) {
        return fail(file.error());
    }
    if (file->status.size < offset + length) {
        return fail(fileLabel(path) + " is too short: " + std::to_string(file->status.size) +
                    " bytes, " + std::to_string(offset + length) + " are needed");
    }
    Bytes data(length);
    if (!fs.read(file->handle.get(), offset, data)) {
        return fail(describe(fs, path));
    }
    return data;
}

Result<Bytes> readWholeFile(FileSystem& fs, const std::filesystem::path& path,
                            std::uint64_t largest) {
    const auto file = openRegularFile(fs, path, FileSystem::Mode::Read);
    if (!file) {
        return fail(file.error());
    }
    if (file->status.size > largest) {
        return fail(fileLabel(path) + " is too large: " + std::to_string(file->status.size) +
                    " bytes, at most " + std::to_string(largest) + " are read");
    }
    Bytes data(static_cast<std::size_t>(file->status.size));
    if (!fs.read(file->handle.get(), 0, data)) {
        return fail(describe(fs, path));
    }
    return data;
}

Result<void> saveFileAtomically(FileSystem& fs, const std::filesystem::path& path,
                                const Bytes& data) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    if (!isMissing(lookAt(fs, temporary)) && !fs.remove(temporary)) {
        return fail(notRemoved(fs, temporary) + ", a leftover of an earlier save");
    }
    if (Result<void> replaceable = mayBeReplaced(fs, path); !replaceable) {
        return replaceable;
    }
    auto file = openFile(fs, temporary, FileSystem::Mode::CreateNew);
    if (!file) {
        return fail(file.error());
    }
    const Result<void> written = writeTemporary(fs, std::move(*file), temporary, data);
    if (written && fs.rename(temporary, path)) {
        if (!fs.flushFolder(path)) {
            return fail(fileLabel(path) + " was replaced, but its folder could not be flushed " +
                        "to the disk, so the change may not last (" + fs.lastError() + ")");
        }
        return {};
    }
    std::string error = written ? fs.lastError() : written.error();
    if (!fs.remove(temporary)) {
        // The old file is still whole; the next save removes the leftover first.
        error += "; " + notRemoved(fs, temporary) + " and goes with the next save";
    }
    return fail(error);
}

Result<void> readFileInPieces(FileSystem& fs, const std::filesystem::path& path,
                              std::uint64_t length, std::size_t pieceSize,
                              const std::function<bool(std::span<const std::uint8_t>)>& take) {
    const auto file = openRegularFile(fs, path, FileSystem::Mode::Read);
    if (!file) {
        return fail(file.error());
    }
    Bytes buffer(static_cast<std::size_t>(std::min<std::uint64_t>(length, pieceSize)));
    for (std::uint64_t offset = 0; offset < length; offset += pieceSize) {
        const std::span<std::uint8_t> piece(
            buffer.data(),
            static_cast<std::size_t>(std::min<std::uint64_t>(pieceSize, length - offset)));
        if (!fs.read(file->handle.get(), offset, piece)) {
            return fail(describe(fs, path));
        }
        if (!take(piece)) {
            break;
        }
    }
    return {};
}

}  // namespace mur
