#include "league/FileSystem.h"

#include <algorithm>

#include "league/PathText.h"

namespace mur {
namespace {

std::string fileLabel(const std::filesystem::path& path) {
    return utf8Text(path.filename());
}

// The failure of an operation on an open file, with the file's name before the system's words.
Failure named(const std::filesystem::path& path, const Failure& failure) {
    return fail(failure.kind, fileLabel(path) + ": " + failure.sentence);
}

std::string notRemoved(const std::filesystem::path& path, const Result<void>& removal) {
    return fileLabel(path) + " could not be removed (" + removal.error() + ")";
}

// Removes what an interrupted save left behind. A name that leads to anything but a file (a
// folder, or a device such as NUL on Windows) is no leftover of a save: nothing is written
// there.
Result<void> removeLeftover(FileSystem& fs, const std::filesystem::path& temporary) {
    const auto found = fs.status(temporary);
    if (isMissing(found)) {
        return {};
    }
    if (found && found->kind != FileStatus::Kind::Regular) {
        return mustBeRegular(*found, temporary);
    }
    if (const Result<void> removed = fs.remove(temporary); !removed) {
        return fail(removed.kind(),
                    notRemoved(temporary, removed) + ", a leftover of an earlier save");
    }
    return {};
}

// A rename would replace even a read-only file, as long as its folder may be written; a file
// the manager made read-only is kept as it is instead.
Result<void> mayBeReplaced(FileSystem& fs, const std::filesystem::path& path) {
    const auto found = fs.status(path);
    if (!found) {
        return found.failure();
    }
    if (found->kind == FileStatus::Kind::Missing) {
        return {};
    }
    if (auto file = openFile(fs, path, FileSystem::Mode::ReadWrite); !file) {
        return file.failure();
    }
    return {};
}

// Writes and flushes a new file and closes it; the failure names the file when the write or
// flush failed.
Result<void> writeAndClose(FileSystem& fs, FileHandle file, const std::filesystem::path& path,
                           const Bytes& data) {
    Result<void> written = fs.write(file.get(), 0, data);
    if (written) {
        written = fs.flush(file.get());
    }
    const Result<void> closed = file.closeNow();
    if (!written) {
        return named(path, written.failure());
    }
    return closed;
}

}  // namespace

Result<void> FileHandle::closeNow() {
    return fs_->close(std::exchange(handle_, -1));
}

void FileHandle::release() {
    if (handle_ >= 0) {
        (void)fs_->close(std::exchange(handle_, -1));
    }
}

Result<FileHandle> openFile(FileSystem& fs, const std::filesystem::path& path,
                            FileSystem::Mode mode) {
    const auto handle = fs.open(path, mode);
    if (!handle) {
        return handle.failure();
    }
    return FileHandle(fs, *handle);
}

bool isMissing(const Result<FileStatus>& found) {
    return found && found->kind == FileStatus::Kind::Missing;
}

bool sameFile(const FileStatus& a, const FileStatus& b) {
    return a.kind == FileStatus::Kind::Regular && b.kind == FileStatus::Kind::Regular &&
           a.device == b.device && a.inode == b.inode;
}

Result<void> mustBeRegular(const FileStatus& status, const std::filesystem::path& path) {
    using Kind = FileStatus::Kind;
    switch (status.kind) {
        case Kind::Regular:
            return {};
        case Kind::Missing:
            return fail(FailureKind::Missing, fileLabel(path) + " is missing");
        case Kind::Folder:
            return fail(FailureKind::NotRegular, fileLabel(path) + " is a folder, not a file");
        case Kind::Pipe:
            return fail(FailureKind::NotRegular, fileLabel(path) + " is a pipe, not a file");
        case Kind::Device:
            return fail(FailureKind::NotRegular, fileLabel(path) + " is a device, not a file");
        case Kind::Other:
            break;
    }
    return fail(FailureKind::NotRegular, fileLabel(path) + " is not a regular file");
}

Result<OpenedFile> openRegularFile(FileSystem& fs, const std::filesystem::path& path,
                                   FileSystem::Mode mode) {
    const auto atName = fs.status(path);
    if (!atName) {
        return atName.failure();
    }
    if (const Result<void> regular = mustBeRegular(*atName, path); !regular) {
        return regular.failure();
    }
    auto file = openFile(fs, path, mode);
    if (!file) {
        return file.failure();
    }
    // The name may have been given to something else since it was looked at.
    const auto opened = fs.status(file->get());
    if (!opened) {
        return named(path, opened.failure());
    }
    if (const Result<void> regular = mustBeRegular(*opened, path); !regular) {
        return regular.failure();
    }
    return OpenedFile{std::move(*file), *opened};
}

Result<Bytes> readFileRange(FileSystem& fs, const std::filesystem::path& path, std::uint64_t offset,
                            std::size_t length) {
    const auto file = openRegularFile(fs, path, FileSystem::Mode::Read);
    if (!file) {
        return file.failure();
    }
    if (file->status.size < offset + length) {
        return fail(FailureKind::TooShort,
                    fileLabel(path) + " is too short: " + std::to_string(file->status.size) +
                        " bytes, " + std::to_string(offset + length) + " are needed");
    }
    Bytes data(length);
    if (const Result<void> read = fs.read(file->handle.get(), offset, data); !read) {
        return named(path, read.failure());
    }
    return data;
}

Result<Bytes> readWholeFile(FileSystem& fs, const std::filesystem::path& path,
                            std::uint64_t largest) {
    const auto file = openRegularFile(fs, path, FileSystem::Mode::Read);
    if (!file) {
        return file.failure();
    }
    if (file->status.size > largest) {
        return fail(FailureKind::TooLarge,
                    fileLabel(path) + " is too large: " + std::to_string(file->status.size) +
                        " bytes, at most " + std::to_string(largest) + " are read");
    }
    Bytes data(static_cast<std::size_t>(file->status.size));
    if (const Result<void> read = fs.read(file->handle.get(), 0, data); !read) {
        return named(path, read.failure());
    }
    return data;
}

Result<void> makeFolders(FileSystem& fs, const std::filesystem::path& folder) {
    if (folder.empty()) {
        return {};
    }
    const auto found = fs.status(folder);
    if (!found) {
        return found.failure();
    }
    if (found->kind == FileStatus::Kind::Folder) {
        return {};
    }
    if (found->kind != FileStatus::Kind::Missing) {
        return fail(utf8Text(folder) + " is not a folder");
    }
    if (folder.parent_path() != folder) {
        if (Result<void> above = makeFolders(fs, folder.parent_path()); !above) {
            return above;
        }
    }
    return fs.makeFolder(folder);
}

Result<void> writeNewFile(FileSystem& fs, const std::filesystem::path& path, const Bytes& data) {
    auto file = openFile(fs, path, FileSystem::Mode::CreateNew);
    if (!file) {
        return file.failure();
    }
    Result<void> written = writeAndClose(fs, std::move(*file), path, data);
    if (written) {
        return written;
    }
    if (const Result<void> removed = fs.remove(path); !removed) {
        return fail(written.kind(), written.error() + "; " + notRemoved(path, removed));
    }
    return written;
}

Result<void> saveFileAtomically(FileSystem& fs, const std::filesystem::path& path,
                                const Bytes& data) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    if (Result<void> removed = removeLeftover(fs, temporary); !removed) {
        return removed;
    }
    if (Result<void> replaceable = mayBeReplaced(fs, path); !replaceable) {
        return replaceable;
    }
    auto file = openFile(fs, temporary, FileSystem::Mode::CreateNew);
    if (!file) {
        return file.failure();
    }
    Result<void> replaced = writeAndClose(fs, std::move(*file), temporary, data);
    if (replaced) {
        replaced = fs.rename(temporary, path);
    }
    if (replaced) {
        if (const Result<void> flushed = fs.flushFolder(path); !flushed) {
            return fail(FailureKind::NotLasting,
                        fileLabel(path) + " was replaced, but its folder could not be flushed " +
                            "to the disk, so the change may not last (" + flushed.error() + ")");
        }
        return {};
    }
    if (const Result<void> removed = fs.remove(temporary); !removed) {
        // The old file is still whole; the next save removes the leftover first.
        return fail(replaced.kind(), replaced.error() + "; " + notRemoved(temporary, removed) +
                                         " and goes with the next save");
    }
    return replaced;
}

Result<void> readFileInPieces(FileSystem& fs, const std::filesystem::path& path,
                              std::uint64_t length, std::size_t pieceSize,
                              const std::function<bool(std::span<const std::uint8_t>)>& take) {
    const auto file = openRegularFile(fs, path, FileSystem::Mode::Read);
    if (!file) {
        return file.failure();
    }
    Bytes buffer(static_cast<std::size_t>(std::min<std::uint64_t>(length, pieceSize)));
    for (std::uint64_t offset = 0; offset < length; offset += pieceSize) {
        const std::span<std::uint8_t> piece(
            buffer.data(),
            static_cast<std::size_t>(std::min<std::uint64_t>(pieceSize, length - offset)));
        if (const Result<void> read = fs.read(file->handle.get(), offset, piece); !read) {
            return named(path, read.failure());
        }
        if (!take(piece)) {
            break;
        }
    }
    return {};
}

}  // namespace mur
