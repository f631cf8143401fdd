#pragma once

#include <map>
#include <string>

#include "league/FileSystem.h"

namespace mur::build {

// Files held in memory, for fuzzing and benchmarks that must not wait on a disk.
class MemoryFileSystem final : public FileSystem {
public:
    void put(const std::filesystem::path& path, Bytes data);
    const Bytes* find(const std::filesystem::path& path) const;

    std::optional<FileStatus> status(const std::filesystem::path& path) override;
    std::optional<FileStatus> status(int handle) override;
    int open(const std::filesystem::path& path, Mode mode) override;
    bool read(int handle, std::uint64_t offset, std::span<std::uint8_t> data) override;
    bool write(int handle, std::uint64_t offset, std::span<const std::uint8_t> data) override;
    bool flush(int) override { return true; }
    bool close(int handle) override { return open_.erase(handle) == 1; }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool remove(const std::filesystem::path& path) override {
        inodes_.erase(path);
        return files_.erase(path) == 1;
    }
    bool flushFolder(const std::filesystem::path&) override { return true; }
    // Its files need no folders.
    bool makeFolder(const std::filesystem::path&) override { return true; }
    bool mayChangeFolder(const std::filesystem::path&) override { return true; }
    std::optional<std::vector<std::filesystem::path>> namesInFolder(
        const std::filesystem::path& folder) override;
    std::string lastError() const override { return lastError_; }

private:
    bool fail(std::string what);

    std::map<std::filesystem::path, Bytes> files_;
    std::map<int, std::filesystem::path> open_;
    // Each file's number, which stays with it through a rename, as an inode does.
    std::map<std::filesystem::path, std::uint64_t> inodes_;
    std::uint64_t nextInode_ = 1;
    int nextHandle_ = 3;
    std::string lastError_;
};

}  // namespace mur::build
