/*
 * Keeps each file as a byte buffer in a map keyed by path, hands out integer handles that map back
 * to a path, and gives each path an inode number of its own that follows the file through rename.
 * Reads and writes reach the buffer through a handle at a byte offset, so a file has to be opened
 * first and closed to drop its handle. Each failure stores a message for lastError and returns
 * false, -1 or nullopt. Folders are never stored: the names in a folder come from the parents of
 * the stored paths.
 */
#include "leaguebuild/MemoryFileSystem.h"

#include <algorithm>

#include "league/PathText.h"

namespace mur::build {

const Bytes* MemoryFileSystem::find(const std::filesystem::path& path) const {
    const auto it = files_.find(path);
    return it == files_.end() ? nullptr : &it->second;
}

// Replacing a file keeps its inode number, since try_emplace only gives a number to a path seen
// for the first time.
void MemoryFileSystem::put(const std::filesystem::path& path, Bytes data) {
    files_[path] = std::move(data);
    inodes_.try_emplace(path, nextInode_++);
}

std::optional<FileStatus> MemoryFileSystem::status(const std::filesystem::path& path) {
    const Bytes* file = find(path);
    if (file == nullptr) {
        // A missing path gives a default FileStatus, not nullopt; nullopt comes only from an
        // unknown handle.
        return FileStatus{};
    }
    return FileStatus{FileStatus::Kind::Regular, file->size(), 0, inodes_.at(path)};
}

std::optional<FileStatus> MemoryFileSystem::status(int handle) {
    const auto it = open_.find(handle);
    if (it == open_.end()) {
        fail("cannot look at an open file");
        return std::nullopt;
    }
    // Looks the handle's path up again, so the answer follows whatever buffer is stored under that
    // path now.
    return status(it->second);
}

std::optional<std::vector<std::filesystem::path>> MemoryFileSystem::namesInFolder(
    const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> names;
    for (const auto& [path, data] : files_) {
        // Only direct children match; a file two folders down has another parent_path. Names come
        // in path order because files_ is an ordered map.
        if (path.parent_path() == folder) {
            names.push_back(path.filename());
        }
    }
    return names;
}

int MemoryFileSystem::open(const std::filesystem::path& path, Mode mode) {
    const bool present = files_.contains(path);
    // CreateNew fails when the file exists; every other mode needs it to exist.
    if (mode == Mode::CreateNew ? present : !present) {
        fail("cannot open " + utf8Text(path.filename()));
        return -1;
    }
    // operator[] makes an empty buffer for a new file and leaves an existing one untouched, so
    // opening never truncates.
    files_[path];
    inodes_.try_emplace(path, nextInode_++);
    // Handles start at 3 and only count up, so a closed handle is never given out again.
    open_[nextHandle_] = path;
    return nextHandle_++;
}

bool MemoryFileSystem::read(int handle, std::uint64_t offset, std::span<std::uint8_t> data) {
    const auto it = open_.find(handle);
    if (it == open_.end()) {
        return fail("cannot read");
    }
    const Bytes& file = files_[it->second];
    // A read must lie wholly inside the file: 10 bytes at offset 95 of a 100-byte file fail and
    // copy nothing.
    if (offset + data.size() > file.size()) {
        return fail("the file ended early");
    }
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(offset), data.size(), data.begin());
    return true;
}

bool MemoryFileSystem::write(int handle, std::uint64_t offset, std::span<const std::uint8_t> data) {
    const auto it = open_.find(handle);
    if (it == open_.end()) {
        return fail("cannot write");
    }
    Bytes& file = files_[it->second];
    // Writing past the end grows the file: 4 bytes at offset 10 of a 6-byte file make it 14 bytes
    // long.
    file.resize(std::max<std::size_t>(file.size(), offset + data.size()));
    std::copy(data.begin(), data.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
    return true;
}

bool MemoryFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    const auto it = files_.find(from);
    if (it == files_.end()) {
        return fail("cannot replace " + utf8Text(to.filename()));
    }
    // An existing target is replaced, and the target path then carries the source's inode number.
    files_[to] = std::move(it->second);
    files_.erase(from);
    inodes_[to] = inodes_.at(from);
    inodes_.erase(from);
    return true;
}

bool MemoryFileSystem::fail(std::string what) {
    lastError_ = std::move(what);
    return false;
}

}  // namespace mur::build
