/*
 * Keeps each file as a byte buffer keyed by its path, with no folders of its own: a folder is just
 * the shared parent of some paths, so the folder calls work by listing direct children. An open
 * handle maps to a path, and read, write and status look that path up again on every call. A
 * separate map gives each path a number when it first appears, and rename carries that number to
 * the new name. put and find let a test seed and inspect the files without going through handles.
 */
#include "doubles/MemoryFileSystem.h"

#include <algorithm>

#include "league/PathText.h"

namespace mur::build {

// The pointer stays valid while the entry lives, since std::map does not move its elements when
// others are inserted.
const Bytes* MemoryFileSystem::find(const std::filesystem::path& path) const {
    const auto it = files_.find(path);
    return it == files_.end() ? nullptr : &it->second;
}

void MemoryFileSystem::put(const std::filesystem::path& path, Bytes data) {
    files_[path] = std::move(data);
    // try_emplace keeps the existing number when a path is put again, so only a new path takes the
    // next counter value.
    inodes_.try_emplace(path, nextInode_++);
}

Result<FileStatus> MemoryFileSystem::status(const std::filesystem::path& path) {
    const Bytes* file = find(path);
    // A missing path is not an error here; it yields a default-built FileStatus.
    if (file == nullptr) {
        return FileStatus{};
    }
    return FileStatus{FileStatus::Kind::Regular, file->size(), 0, inodes_.at(path)};
}

Result<FileStatus> MemoryFileSystem::status(int handle) {
    const auto it = open_.find(handle);
    if (it == open_.end()) {
        return fail(FailureKind::Io, "cannot look at an open file");
    }
    // The handle is resolved to its path, so the status shows the path's current contents.
    return status(it->second);
}

Result<std::vector<std::filesystem::path>> MemoryFileSystem::namesInFolder(
    const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> names;
    for (const auto& [path, data] : files_) {
        // Only direct children match: "a/b/c" has parent "a/b", so it is not listed for "a".
        if (path.parent_path() == folder) {
            names.push_back(path.filename());
        }
    }
    return names;
}

Result<int> MemoryFileSystem::open(const std::filesystem::path& path, Mode mode) {
    const bool present = files_.contains(path);
    // CreateNew fails when the file exists (Exists); every other mode fails when it does not
    // (Missing).
    if (mode == Mode::CreateNew ? present : !present) {
        return fail(present ? FailureKind::Exists : FailureKind::Missing,
                    "cannot open " + utf8Text(path.filename()));
    }
    // For CreateNew this makes the empty file; for an existing file it changes nothing.
    files_[path];
    inodes_.try_emplace(path, nextInode_++);
    // Handles start at 3 and only grow, so a closed handle is never given out again.
    open_[nextHandle_] = path;
    return nextHandle_++;
}

Result<void> MemoryFileSystem::read(int handle, std::uint64_t offset,
                                    std::span<std::uint8_t> data) {
    const auto it = open_.find(handle);
    if (it == open_.end()) {
        return fail(FailureKind::Io, "cannot read");
    }
    const Bytes& file = files_[it->second];
    // The whole range must lie in the file, or nothing is copied: reading 4 bytes at offset 8 of a
    // 10-byte file asks for 12 and fails.
    if (offset + data.size() > file.size()) {
        return fail(FailureKind::TooShort, "the file ended early");
    }
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(offset), data.size(), data.begin());
    return {};
}

Result<void> MemoryFileSystem::write(int handle, std::uint64_t offset,
                                     std::span<const std::uint8_t> data) {
    const auto it = open_.find(handle);
    if (it == open_.end()) {
        return fail(FailureKind::Io, "cannot write");
    }
    Bytes& file = files_[it->second];
    // A write past the end grows the file, and resize zero-fills any gap: writing 2 bytes at
    // offset 6 into a 4-byte file gives 8 bytes, with bytes 4 and 5 zero.
    file.resize(std::max<std::size_t>(file.size(), offset + data.size()));
    std::copy(data.begin(), data.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
    return {};
}

Result<void> MemoryFileSystem::close(int handle) {
    // Closing a handle that is unknown or already closed fails.
    if (open_.erase(handle) == 0) {
        return fail(FailureKind::Io, "cannot close");
    }
    return {};
}

Result<void> MemoryFileSystem::remove(const std::filesystem::path& path) {
    inodes_.erase(path);
    if (files_.erase(path) == 0) {
        return fail(FailureKind::Missing, "cannot remove " + utf8Text(path.filename()));
    }
    return {};
}

Result<void> MemoryFileSystem::rename(const std::filesystem::path& from,
                                      const std::filesystem::path& to) {
    const auto it = files_.find(from);
    if (it == files_.end()) {
        return fail(FailureKind::Missing, "cannot replace " + utf8Text(to.filename()));
    }
    // An existing file at `to` is replaced, and it also loses its number to the one from `from`.
    files_[to] = std::move(it->second);
    files_.erase(from);
    inodes_[to] = inodes_.at(from);
    inodes_.erase(from);
    return {};
}

Result<void> MemoryFileSystem::renameFolder(const std::filesystem::path& from,
                                            const std::filesystem::path& to) {
    // namesInFolder here always succeeds, so dereferencing its result is fine; an empty listing
    // counts as no folder.
    if (!namesInFolder(to)->empty()) {
        return fail(FailureKind::Exists, "cannot rename the folder " + utf8Text(from));
    }
    const auto names = namesInFolder(from);
    // Files move one by one, so a failure stops midway with the earlier ones already moved; deeper
    // paths are not listed and stay where they are.
    for (const std::filesystem::path& name : *names) {
        if (Result<void> moved = rename(from / name, to / name); !moved) {
            return moved;
        }
    }
    return {};
}

Result<void> MemoryFileSystem::removeFolder(const std::filesystem::path& folder) {
    // There is nothing to delete, since folders are not stored; only the emptiness check can
    // refuse.
    if (!namesInFolder(folder)->empty()) {
        return fail(FailureKind::Exists, "cannot remove the folder " + utf8Text(folder));
    }
    return {};
}

}  // namespace mur::build
