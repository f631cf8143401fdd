#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "league/Result.h"

namespace mur {

using Bytes = std::vector<std::uint8_t>;

// What a name in a folder, or an open handle, leads to.
struct FileStatus {
    enum class Kind { Missing, Regular, Folder, Pipe, Device, Other };
    Kind kind = Kind::Missing;
    std::uint64_t size = 0;
    // Two handles or names lead to the same file when both of these are equal.
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    // The last write, in seconds since 1970-01-01 UTC; 0 where the system gives none.
    std::int64_t modified = 0;
    // The part of a second after `modified`, in nanoseconds (Windows counts them in steps of
    // 100), so that a file rewritten at the same size within one second reads as changed.
    std::uint32_t modifiedNanoseconds = 0;
    bool operator==(const FileStatus&) const = default;
};

// Every file the tool touches goes through one of these primitives, so that a test can make
// any single open, read, write, flush or rename fail. Handles are small integers. A failure
// holds its kind and a sentence in the system's own words.
class FileSystem {
public:
    enum class Mode {
        Read,       // existing file, read only
        ReadWrite,  // existing file, never created nor truncated
        CreateNew,  // new file, fails if one of that name exists
    };

    virtual ~FileSystem() = default;
    // What the name leads to (kind Missing when nothing); fails when that cannot be found out
    // (no permission, a loop of symbolic links, an I/O error), which is not a missing file.
    virtual Result<FileStatus> status(const std::filesystem::path& path) = 0;
    virtual Result<FileStatus> status(int handle) = 0;
    // Opening never waits, not even on a pipe or a device.
    virtual Result<int> open(const std::filesystem::path& path, Mode mode) = 0;
    // Reads or writes exactly data.size() bytes at offset.
    virtual Result<void> read(int handle, std::uint64_t offset, std::span<std::uint8_t> data) = 0;
    virtual Result<void> write(int handle, std::uint64_t offset,
                               std::span<const std::uint8_t> data) = 0;
    // Pushes written data to the disk itself.
    virtual Result<void> flush(int handle) = 0;
    virtual Result<void> close(int handle) = 0;
    // Gives the file `from` the name `to` in one step, replacing any file of that name; fails
    // with kind NotLasting when it did so but could not push it to the disk.
    virtual Result<void> rename(const std::filesystem::path& from,
                                const std::filesystem::path& to) = 0;
    // Removes the name and pushes the removal to the disk as far as it can.
    virtual Result<void> remove(const std::filesystem::path& path) = 0;
    // Pushes the folder entry of `file`, after a rename, to the disk itself.
    virtual Result<void> flushFolder(const std::filesystem::path& file) = 0;
    // Makes the folder `folder` in a folder that is there.
    virtual Result<void> makeFolder(const std::filesystem::path& folder) = 0;
    // Gives the folder `from` the name `to` in one step, which never replaces anything: it fails
    // (kind Exists) when `to` is taken, so that of two programs that each made a folder whole
    // beside its place one wins and the other finds the winner's.
    virtual Result<void> renameFolder(const std::filesystem::path& from,
                                      const std::filesystem::path& to) = 0;
    // Removes `folder` when it is empty, and fails when anything is in it.
    virtual Result<void> removeFolder(const std::filesystem::path& folder) = 0;
    // Whether the name itself is a symbolic link (on Windows any reparse point, a junction too),
    // which status() follows; false when nothing has the name.
    virtual Result<bool> isLink(const std::filesystem::path& path) = 0;
    // Whether this user may make, rename and remove files in `folder`.
    virtual Result<void> mayChangeFolder(const std::filesystem::path& folder) = 0;
    // The names of everything in `folder` but "." and "..".
    virtual Result<std::vector<std::filesystem::path>> namesInFolder(
        const std::filesystem::path& folder) = 0;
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

// Opens `path`; the failure is the file system's.
Result<FileHandle> openFile(FileSystem& fs, const std::filesystem::path& path,
                            FileSystem::Mode mode);

// Whether `found` says for certain that nothing is there.
bool isMissing(const Result<FileStatus>& found);

// Whether both are the same regular file.
bool sameFile(const FileStatus& a, const FileStatus& b);

// Fails, with a sentence that says what it is (kind Missing or NotRegular), unless `status` is
// that of a regular file.
Result<void> mustBeRegular(const FileStatus& status, const std::filesystem::path& path);

// An open regular file and what its handle said about it when it was opened.
struct OpenedFile {
    FileHandle handle;
    FileStatus status;
};

// Opens an existing regular file for reading or writing without waiting; the failure tells a
// missing file, one that is no regular file (a folder, pipe or device), one that cannot be
// looked at or opened, with the system's own words.
Result<OpenedFile> openRegularFile(FileSystem& fs, const std::filesystem::path& path,
                                   FileSystem::Mode mode);

// Reads `length` bytes at `offset`; fails when the file is missing, no regular file, too short
// (kind TooShort) or unreadable.
Result<Bytes> readFileRange(FileSystem& fs, const std::filesystem::path& path, std::uint64_t offset,
                            std::size_t length);

// Reads a whole file of at most `largest` bytes; fails when it cannot be read or is larger
// (kind TooLarge), before anything is allocated for it.
Result<Bytes> readWholeFile(FileSystem& fs, const std::filesystem::path& path,
                            std::uint64_t largest);

// Reads the first `length` bytes of a file in pieces of at most `pieceSize` bytes, one after
// the other through one buffer, and hands each to `take` until it returns false. Fails with a
// sentence when the file cannot be opened or read that far.
Result<void> readFileInPieces(FileSystem& fs, const std::filesystem::path& path,
                              std::uint64_t length, std::size_t pieceSize,
                              const std::function<bool(std::span<const std::uint8_t>)>& take);

// Makes `folder` and each missing folder above it; fails with a sentence when a name on the way
// leads to something else than a folder, or a folder cannot be made.
Result<void> makeFolders(FileSystem& fs, const std::filesystem::path& folder);

// Writes `data` into a new file `path`, flushed and closed. It never replaces a file: it fails
// when a file of that name is there. A new file that cannot be written whole is removed again.
Result<void> writeNewFile(FileSystem& fs, const std::filesystem::path& path, const Bytes& data);

// A new name for a temporary copy of `path` beside it, ".<name>.<8 random hex digits>.tmp":
// hidden, and of a form no manager gives a file of his, so that the tool can tell its own
// leftovers apart from his files ("season.csv.tmp" of his notes) and removes only its own. It is
// to be made exclusively (CreateNew, makeFolder), since another may have drawn the same name.
std::filesystem::path temporaryNameBeside(const std::filesystem::path& path);

// Whether `name` is one that temporaryNameBeside gives `path`.
bool isTemporaryNameOf(const std::filesystem::path& name, const std::filesystem::path& path);

// Replaces `path` by `data` without ever leaving a half-written file: the data goes to a new
// temporary copy in the same folder (temporaryNameBeside), made only where no file has that
// name; it is flushed and closed, renamed over the old file and the folder is
// flushed, so that the rename survives a power cut. An old file that cannot be opened for
// writing (read-only), or that is no regular file, is not replaced. When a step before the
// rename fails, the old file is untouched and the copy is removed (when even that fails, the
// sentence says so and the next save of `path` removes it first: only names of that form are
// ever removed, never another file, whatever its name). When only the folder flush fails,
// the new file is in place but may not last: the kind is then NotLasting, and the sentence
// says so.
Result<void> saveFileAtomically(FileSystem& fs, const std::filesystem::path& path,
                                const Bytes& data);

}  // namespace mur
