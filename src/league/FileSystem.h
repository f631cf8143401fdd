#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "league/Result.h"

namespace mur {

using Bytes = std::vector<std::uint8_t>;

// Every file the tool touches goes through one of these primitives, so that a test can make
// any single open, read, write, flush or rename fail. Handles are small integers; a failed
// call returns -1 or false and leaves a sentence in lastError().
class FileSystem {
public:
    enum class Mode {
        Read,       // existing file, read only
        ReadWrite,  // existing file, never created nor truncated
        CreateNew,  // new file, fails if one of that name exists
    };

    virtual ~FileSystem() = default;
    virtual bool exists(const std::filesystem::path& path) = 0;
    // Size of a regular file, nothing when there is no such file.
    virtual std::optional<std::uint64_t> size(const std::filesystem::path& path) = 0;
    virtual int open(const std::filesystem::path& path, Mode mode) = 0;
    // Reads or writes exactly data.size() bytes at offset.
    virtual bool read(int handle, std::uint64_t offset, std::span<std::uint8_t> data) = 0;
    virtual bool write(int handle, std::uint64_t offset, std::span<const std::uint8_t> data) = 0;
    // Pushes written data to the disk itself.
    virtual bool flush(int handle) = 0;
    virtual bool close(int handle) = 0;
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual bool remove(const std::filesystem::path& path) = 0;
    virtual std::string lastError() const = 0;
};

// The operating system's files.
FileSystem& realFileSystem();

// An open handle of a FileSystem, closed when it goes out of scope. A close after the data has
// been flushed (or when nothing was written) cannot lose anything, so the destructor does not
// look at its result; closeNow() is for the one place where it matters.
class FileHandle {
public:
    FileHandle(FileSystem& fs, int handle) : fs_(&fs), handle_(handle) {}
    FileHandle(FileHandle&& other) noexcept
        : fs_(other.fs_), handle_(std::exchange(other.handle_, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        if (this != &other) {
            release();
            fs_ = other.fs_;
            handle_ = std::exchange(other.handle_, -1);
        }
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { release(); }

    int get() const { return handle_; }
    // Closes the handle and tells whether that worked.
    Result<void> closeNow();

private:
    void release();

    FileSystem* fs_;
    int handle_;
};

// Opens `path`; the failure holds the file system's sentence.
Result<FileHandle> openFile(FileSystem& fs, const std::filesystem::path& path,
                            FileSystem::Mode mode);

// Reads `length` bytes at `offset`; fails with a sentence when the file is missing, too short
// or unreadable.
Result<Bytes> readFileRange(FileSystem& fs, const std::filesystem::path& path, std::uint64_t offset,
                            std::size_t length);

// Reads a whole file; fails with a sentence when it cannot be read.
Result<Bytes> readWholeFile(FileSystem& fs, const std::filesystem::path& path);

// Reads the first `length` bytes of a file in pieces of at most `pieceSize` bytes, one after
// the other through one buffer, and hands each to `take` until it returns false. Fails with a
// sentence when the file cannot be opened or read that far.
Result<void> readFileInPieces(FileSystem& fs, const std::filesystem::path& path,
                              std::uint64_t length, std::size_t pieceSize,
                              const std::function<bool(std::span<const std::uint8_t>)>& take);

// Replaces `path` by `data` without ever leaving a half-written file: the data goes to a
// temporary file in the same folder, is flushed, and then renamed over the old file. An old
// file that cannot be opened for writing (read-only) is not replaced. On failure the old file
// is untouched, the temporary file is removed (when even that fails, the sentence says so and
// the next save removes it first).
Result<void> saveFileAtomically(FileSystem& fs, const std::filesystem::path& path,
                                const Bytes& data);

}  // namespace mur
