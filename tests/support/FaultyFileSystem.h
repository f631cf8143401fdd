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
// write, flush, rename, remove, folder flush, making, renaming and removing a folder) and makes the
// k-th one fail, or every one from the k-th on. Status, close and the folder check are passed
// through and not counted. Every operation, counted or not, is written to a log, so that a test can
// check their order.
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
    // was last cleared, a temporary name's random part written as "*"
    // ("open .mur-gm.journal.*.tmp").
    std::vector<std::string> log;
    // The operation that failed first since counting began, as in the log.
    std::string firstFailed;

    Result<FileStatus> status(const std::filesystem::path& path) override;
    Result<FileStatus> status(int handle) override { return inner_.status(handle); }
    Result<int> open(const std::filesystem::path& path, Mode mode) override;
    Result<void> read(int handle, std::uint64_t offset, std::span<std::uint8_t> data) override;
    Result<void> write(int handle, std::uint64_t offset,
                       std::span<const std::uint8_t> data) override;
    Result<void> flush(int handle) override;
    Result<void> close(int handle) override;
    Result<void> rename(const std::filesystem::path& from,
                        const std::filesystem::path& to) override;
    Result<void> remove(const std::filesystem::path& path) override;
    Result<void> flushFolder(const std::filesystem::path& file) override;
    Result<void> makeFolder(const std::filesystem::path& folder) override;
    Result<void> renameFolder(const std::filesystem::path& from,
                              const std::filesystem::path& to) override;
    Result<void> removeFolder(const std::filesystem::path& folder) override;
    Result<bool> isLink(const std::filesystem::path& path) override { return inner_.isLink(path); }
    Result<void> mayChangeFolder(const std::filesystem::path& folder) override;
    Result<std::vector<std::filesystem::path>> namesInFolder(
        const std::filesystem::path& folder) override;

private:
    // Logs and counts one operation; the injected failure when it is to fail.
    Result<void> injectFault(const std::string& rawWhat);
    // The refusal of a locked folder when `path` lies in one.
    Result<void> outsideLockedFolders(const std::filesystem::path& path) const;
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
};

}  // namespace mur::test
