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

    Result<FileStatus> status(const std::filesystem::path& path) override;
    Result<FileStatus> status(int handle) override;
    Result<int> open(const std::filesystem::path& path, Mode mode) override;
    Result<void> read(int handle, std::uint64_t offset, std::span<std::uint8_t> data) override;
    Result<void> write(int handle, std::uint64_t offset,
                       std::span<const std::uint8_t> data) override;
    Result<void> flush(int) override { return {}; }
    Result<void> close(int handle) override;
    Result<void> rename(const std::filesystem::path& from,
                        const std::filesystem::path& to) override;
    Result<void> remove(const std::filesystem::path& path) override;
    Result<void> flushFolder(const std::filesystem::path&) override { return {}; }
    // Its files need no folders.
    Result<void> makeFolder(const std::filesystem::path&) override { return {}; }
    Result<void> mayChangeFolder(const std::filesystem::path&) override { return {}; }
    // Moves the files of `from` to `to`, where none may lie yet.
    Result<void> renameFolder(const std::filesystem::path& from,
                              const std::filesystem::path& to) override;
    Result<void> removeFolder(const std::filesystem::path& folder) override;
    Result<bool> isLink(const std::filesystem::path&) override { return false; }
    Result<std::vector<std::filesystem::path>> namesInFolder(
        const std::filesystem::path& folder) override;

private:
    std::map<std::filesystem::path, Bytes> files_;
    std::map<int, std::filesystem::path> open_;
    // Each file's number, which stays with it through a rename, as an inode does.
    std::map<std::filesystem::path, std::uint64_t> inodes_;
    std::uint64_t nextInode_ = 1;
    int nextHandle_ = 3;
};

}  // namespace mur::build
