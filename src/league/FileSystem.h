#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

// Reads `length` bytes at `offset`; nothing (and a sentence in `error`) when the file is
// missing, too short or unreadable.
std::optional<Bytes> readFileRange(FileSystem& fs, const std::filesystem::path& path,
                                   std::uint64_t offset, std::size_t length, std::string& error);

// Reads a whole file; nothing (and a sentence in `error`) when it cannot be read.
std::optional<Bytes> readWholeFile(FileSystem& fs, const std::filesystem::path& path,
                                   std::string& error);

// Reads the first `length` bytes of a file in pieces of at most `pieceSize` bytes, one after
// the other through one buffer, and hands each to `take` until it returns false. False (and a
// sentence in `error`) when the file cannot be opened or read that far.
bool readFileInPieces(FileSystem& fs, const std::filesystem::path& path, std::uint64_t length,
                      std::size_t pieceSize,
                      const std::function<bool(std::span<const std::uint8_t>)>& take,
                      std::string& error);

// Replaces `path` by `data` without ever leaving a half-written file: the data goes to a
// temporary file in the same folder, is flushed, and then renamed over the old file. An old
// file that cannot be opened for writing (read-only) is not replaced. On failure the old file
// is untouched, the temporary file is removed (when even that fails, `error` says so and the
// next save removes it first) and false is returned with a sentence in `error`.
bool saveFileAtomically(FileSystem& fs, const std::filesystem::path& path, const Bytes& data,
                        std::string& error);

}  // namespace mur
