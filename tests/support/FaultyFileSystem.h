#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "league/FileSystem.h"

namespace mur::test {

// The real file system with faults on demand: counts the operations that can fail (open, read,
// write, flush, rename, remove) and makes the k-th one fail, or every one from the k-th on.
// Exists, size and close are passed through and not counted.
class FaultyFileSystem : public FileSystem {
public:
    enum class Fault { Once, FromThenOn };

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

    int operations() const { return count_; }
    bool faulted() const { return faulted_; }

    bool exists(const std::filesystem::path& path) override { return inner_.exists(path); }
    std::optional<std::uint64_t> size(const std::filesystem::path& path) override {
        return inner_.size(path);
    }
    int open(const std::filesystem::path& path, Mode mode) override;
    bool read(int handle, std::uint64_t offset, std::span<std::uint8_t> data) override;
    bool write(int handle, std::uint64_t offset, std::span<const std::uint8_t> data) override;
    bool flush(int handle) override;
    bool close(int handle) override { return inner_.close(handle); }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool remove(const std::filesystem::path& path) override;
    std::string lastError() const override;

private:
    // Counts one operation; true when it is to fail.
    bool injectFault();
    // True, with the error set, when `path` lies in a locked folder.
    bool inLockedFolder(const std::filesystem::path& path);

    FileSystem& inner_;
    std::set<std::filesystem::path> readOnly_;
    std::set<std::filesystem::path> lockedFolders_;
    int count_ = 0;
    int failAt_ = 0;  // 0: nothing fails
    Fault fault_ = Fault::Once;
    bool faulted_ = false;
    bool diskFull_ = false;
    bool lastFailed_ = false;
    std::string error_;
};

}  // namespace mur::test
