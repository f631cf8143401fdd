#include "league/FileSystem.h"

#include <algorithm>

#include "league/PathText.h"

namespace mur {
namespace {

std::string fileLabel(const std::filesystem::path& path) {
    return utf8Text(path.filename());
}

std::string describe(FileSystem& fs, const std::filesystem::path& path) {
    return fileLabel(path) + ": " + fs.lastError();
}

std::string notRemoved(FileSystem& fs, const std::filesystem::path& path) {
    return fileLabel(path) + " could not be removed (" + fs.lastError() + ")";
}

// Removes what an interrupted save left behind. A name that leads to anything but a file (a
// folder, or a device such as NUL on Windows) is no leftover of a save: nothing is written
// there.
Result<void> removeLeftover(FileSystem& fs, const std::filesystem::path& temporary) {
    const auto found = lookAt(fs, temporary);
    if (isMissing(found)) {
        return {};
    }
    if (found && found->kind != FileStatus::Kind::Regular) {
        return mustBeRegular(*found, temporary);
    }
    if (!fs.remove(temporary)) {
        return fail(notRemoved(fs, temporary) + ", a leftover of an earlier save");
    }
    return {};
}

// A rename would replace even a read-only file, as long as its folder may be written; a file
// the manager made read-only is kept as it is instead.
Result<void> mayBeReplaced(FileSystem& fs, const std::filesystem::path& path) {
    const auto found = lookAt(fs, path);
    if (!found) {
        return fail(found.error());
    }
    if (found->kind == FileStatus::Kind::Missing) {
        return {};
    }
    if (auto file = openFile(fs, path, FileSystem::Mode::ReadWrite); !file) {
        return fail(file.error());
    }
    return {};
}

// Writes and flushes a new file and closes it; the failure names the file when the write or
// flush failed.
Result<void> writeAndClose(FileSystem& fs, FileHandle file, const std::filesystem::path& path,
                           const Bytes& data) {
    const bool written = fs.write(file.get(), 0, data) && fs.flush(file.get());
    const std::string writeError = written ? std::string() : describe(fs, path);
    const Result<void> closed = file.closeNow();
    if (!written) {
        return fail(writeError);
    }
    return closed;
}

}  // namespace

Result<void> FileHandle::closeNow() {
    const int handle = std::exchange(handle_, -1);
    if (!fs_->close(handle)) {
        return fail(fs_->lastError());
    }
    return {};
}

void FileHandle::release() {
    if (handle_ >= 0) {
        fs_->close(std::exchange(handle_, -1));
    }
}

Result<FileHandle> openFile(FileSystem& fs, const std::filesystem::path& path,
                            FileSystem::Mode mode) {
    const int handle = fs.open(path, mode);
    if (handle < 0) {
        return fail(fs.lastError());
    }
    return FileHandle(fs, handle);
}

Result<FileStatus> lookAt(FileSystem& fs, const std::filesystem::path& path) {
    const auto status = fs.status(path);
    if (!status) {
        return fail(fs.lastError());
    }
    return *status;
}

bool isMissing(const Result<FileStatus>& found) {
    return found && found->kind == FileStatus::Kind::Missing;
}

bool sameFile(const FileStatus& a, const FileStatus& b) {
    return a.kind == FileStatus::Kind::Regular && b.kind == FileStatus::Kind::Regular &&
           a.device == b.device && a.inode == b.inode;
}

bool replacedAfterFailedSave(FileSystem& fs, const std::filesystem::path& path,
                             const std::optional<FileStatus>& before) {
    const auto after = fs.status(path);
    return before && after && after->kind == FileStatus::Kind::Regular &&
           !sameFile(*before, *after);
}

Result<void> mustBeRegular(const FileStatus& status, const std::filesystem::path& path) {
    using Kind = FileStatus::Kind;
    switch (status.kind) {
        case Kind::Regular:
            return {};
        case Kind::Missing:
            return fail(fileLabel(path) + " is missing");
        case Kind::Folder:
            return fail(fileLabel(path) + " is a folder, not a file");
        case Kind::Pipe:
            return fail(fileLabel(path) + " is a pipe, not a file");
        case Kind::Device:
            return fail(fileLabel(path) + " is a device, not a file");
        case Kind::Other:
            break;
    }
    return fail(fileLabel(path) + " is not a regular file");
}

Result<OpenedFile> openRegularFile(FileSystem& fs, const std::filesystem::path& path,
                                   FileSystem::Mode mode) {
    const auto named = fs.status(path);
    if (!named) {
        return fail(fs.lastError());
    }
    if (const Result<void> regular = mustBeRegular(*named, path); !regular) {
        return fail(regular.error());
    }
    auto file = openFile(fs, path, mode);
    if (!file) {
        return fail(file.error());
    }
    // The name may have been given to something else since it was looked at.
    const auto opened = fs.status(file->get());
    if (!opened) {
        return fail(describe(fs, path));
    }
    if (const Result<void> regular = mustBeRegular(*opened, path); !regular) {
        return fail(regular.error());
    }
    return OpenedFile{std::move(*file), *opened};
}

Result<Bytes> readFileRange(FileSystem& fs, const std::filesystem::path& path, std::uint64_t offset,
                            std::size_t length) {
    const auto file = openRegularFile(fs, path, FileSystem::Mode::Read);
    if (!file) {
        return fail(file.error());
    }
    if (file->status.size < offset + length) {
        return fail(fileLabel(path) + " is too short: " + std::to_string(file->status.size) +
                    " bytes, " + std::to_string(offset + length) + " are needed");
    }
    Bytes data(length);
    if (!fs.read(file->handle.get(), offset, data)) {
        return fail(describe(fs, path));
    }
    return data;
}

Result<Bytes> readWholeFile(FileSystem& fs, const std::filesystem::path& path,
                            std::uint64_t largest) {
    const auto file = openRegularFile(fs, path, FileSystem::Mode::Read);
    if (!file) {
        return fail(file.error());
    }
    if (file->status.size > largest) {
        return fail(fileLabel(path) + " is too large: " + std::to_string(file->status.size) +
                    " bytes, at most " + std::to_string(largest) + " are read");
    }
    Bytes data(static_cast<std::size_t>(file->status.size));
    if (!fs.read(file->handle.get(), 0, data)) {
        return fail(describe(fs, path));
    }
    return data;
}

Result<void> makeFolders(FileSystem& fs, const std::filesystem::path& folder) {
    if (folder.empty()) {
        return {};
    }
    const auto found = lookAt(fs, folder);
    if (!found) {
        return fail(found.error());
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
    if (!fs.makeFolder(folder)) {
        return fail(fs.lastError());
    }
    return {};
}

Result<void> writeNewFile(FileSystem& fs, const std::filesystem::path& path, const Bytes& data) {
    auto file = openFile(fs, path, FileSystem::Mode::CreateNew);
    if (!file) {
        return fail(file.error());
    }
    Result<void> written = writeAndClose(fs, std::move(*file), path, data);
    if (!written && !fs.remove(path)) {
        return fail(written.error() + "; " + notRemoved(fs, path));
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
        return fail(file.error());
    }
    const Result<void> written = writeAndClose(fs, std::move(*file), temporary, data);
    if (written && fs.rename(temporary, path)) {
        if (!fs.flushFolder(path)) {
            return fail(fileLabel(path) + " was replaced, but its folder could not be flushed " +
                        "to the disk, so the change may not last (" + fs.lastError() + ")");
        }
        return {};
    }
    std::string error = written ? fs.lastError() : written.error();
    if (!fs.remove(temporary)) {
        // The old file is still whole; the next save removes the leftover first.
        error += "; " + notRemoved(fs, temporary) + " and goes with the next save";
    }
    return fail(error);
}

Result<void> readFileInPieces(FileSystem& fs, const std::filesystem::path& path,
                              std::uint64_t length, std::size_t pieceSize,
                              const std::function<bool(std::span<const std::uint8_t>)>& take) {
    const auto file = openRegularFile(fs, path, FileSystem::Mode::Read);
    if (!file) {
        return fail(file.error());
    }
    Bytes buffer(static_cast<std::size_t>(std::min<std::uint64_t>(length, pieceSize)));
    for (std::uint64_t offset = 0; offset < length; offset += pieceSize) {
        const std::span<std::uint8_t> piece(
            buffer.data(),
            static_cast<std::size_t>(std::min<std::uint64_t>(pieceSize, length - offset)));
        if (!fs.read(file->handle.get(), offset, piece)) {
            return fail(describe(fs, path));
        }
        if (!take(piece)) {
            break;
        }
    }
    return {};
}

}  // namespace mur
