#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "league/FileSystem.h"

namespace mur::test {

// The real file system with faults on demand: counts the operations that can fail (open, read,
// write, flush, rename, remove, folder flush, making a folder) and makes the k-th one fail, or
// every one from the k-th on. Status, close and the folder check are passed through and not
// counted. Every operation, counted or not, is written to a log, so that a test can check their
// order.
class FaultyFileSystem : public FileSystem {
public:
    enum class Fault {
        Once,        // the k-th operation fails
        FromThenOn,  // every operation from the k-th on fails; a failing write puts half down
        Crash,       // as if the program were killed at the k-th operation: it puts half of a
                     // write down, and nothing after it reaches the disk
    };

    explicit FaultyFileSystem(FileSystem& inner = realFileSystem()) : inner_(inner) {}

    // Starts counting afresh: operation number `k` (from 1) is the first to fail.
    void failAt(int k, Fault fault);
    // Counts afresh and fails nothing.
    void heal();
    // Opening `path` for writing fails, as it does for a read-only file.
    void refuseWriting(const std::filesystem::path& path) { readOnly_.insert(path); }
    // Creating, renaming and removing files in `folder` fail, as in a read-only folder; the
    // files already there may still be written in place.
    void lockFolder(const std::filesystem::path& folder) { lockedFolders_.insert(folder); }
    // Every write fails and puts nothing down, as on a full disk.
    void fillDisk() { diskFull_ = true; }
    // Every write says it is done and puts nothing down: a disk that lies.
    void loseWrites() { losesWrites_ = true; }
    // Flushes are counted and logged but go no further: for tests about the order of the
    // operations, which the disk's own flushes would only slow down.
    void skipDiskFlushes() { skipsDiskFlushes_ = true; }
    // Looking at `path` fails with an I/O error.
    void failLookingAt(const std::filesystem::path& path) { unreadableNames_.insert(path); }
    // Listing `folder` fails with an I/O error.
    void failListing(const std::filesystem::path& folder) { unlistableFolders_.insert(folder); }
    // Runs `action` with the number of each counted operation before it is made, as another
    // program writing at the same time would.
    void beforeOperation(std::function<void(int)> action) { beforeOperation_ = std::move(action); }

    int operations() const { return count_; }
    bool faulted() const { return faulted_; }
    // "write mur1.mur", "flush folder of mur-gm.journal", ...: every operation since the log
    // was last cleared.
    std::vector<std::string> log;
    // The operation that failed first since counting began, as in the log.
    std::string firstFailed;

    std::optional<FileStatus> status(const std::filesystem::path& path) override;
    std::optional<FileStatus> status(int handle) override { return inner_.status(handle); }
    int open(const std::filesystem::path& path, Mode mode) override;
    bool read(int handle, std::uint64_t offset, std::span<std::uint8_t> data) override;
    bool write(int handle, std::uint64_t offset, std::span<const std::uint8_t> data) override;
    bool flush(int handle) override;
    bool close(int handle) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool remove(const std::filesystem::path& path) override;
    bool flushFolder(const std::filesystem::path& file) override;
    bool makeFolder(const std::filesystem::path& folder) override;
    bool mayChangeFolder(const std::filesystem::path& folder) override;
    std::optional<std::vector<std::filesystem::path>> namesInFolder(
        const std::filesystem::path& folder) override;
    std::string lastError() const override;

private:
    // Logs and counts one operation; true when it is to fail.
    bool injectFault(const std::string& what);
    // True, with the error set, when `path` lies in a locked folder.
    bool inLockedFolder(const std::filesystem::path& path);
    std::string nameOf(int handle) const;

    FileSystem& inner_;
    std::set<std::filesystem::path> readOnly_;
    std::set<std::filesystem::path> lockedFolders_;
    std::set<std::filesystem::path> unreadableNames_;
    std::set<std::filesystem::path> unlistableFolders_;
    std::map<int, std::string> names_;
    std::function<void(int)> beforeOperation_;
    int count_ = 0;
    int failAt_ = 0;  // 0: nothing fails
    Fault fault_ = Fault::Once;
    bool faulted_ = false;
    bool diskFull_ = false;
    bool losesWrites_ = false;
    bool skipsDiskFlushes_ = false;
    bool lastFailed_ = false;
    std::string error_;
};

}  // namespace mur::test
