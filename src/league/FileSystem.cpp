/*
 * Builds the league code's file operations on a FileSystem and turns its failures into sentences
 * that name the file. Reads go through openRegularFile, which checks the kind of the name before
 * opening and checks the opened handle again. saveFileAtomically first removes leftover temporary
 * copies and checks that the target may be replaced. It then writes and flushes a fresh temporary
 * file beside the target, renames it over the target and flushes the folder. temporaryNameBeside
 * makes the temporary names and isTemporaryNameOf recognises them.
 */
#include "league/FileSystem.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string_view>

#include "league/PathText.h"

namespace mur {
namespace {

// Only the last path component is used, so sentences name the file and not its folder.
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

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kRandomDigits = 8;

// The sentence of a failure on the temporary copy, which names it by the file it stands for,
// since its random name tells the manager nothing.
Failure aboutTheCopy(const Failure& failure, const std::filesystem::path& temporary,
                     const std::filesystem::path& path) {
    std::string sentence = failure.sentence;
    const std::string name = fileLabel(temporary);
    // Every match of the random name is replaced, and the search resumes past the inserted words
    // so it does not look at them again.
    for (std::size_t at = sentence.find(name); at != std::string::npos;
         at = sentence.find(name, at)) {
        const std::string copy = "the temporary copy of " + fileLabel(path);
        sentence.replace(at, name.size(), copy);
        at += copy.size();
    }
    return fail(failure.kind, sentence);
}

// Removes the temporary copies of `path` that interrupted saves left behind. A name of that
// form that leads to anything but a file is no copy of the tool's: nothing is written there. A
// folder that cannot be listed keeps its leftovers, which cost nothing but their room.
Result<void> removeLeftovers(FileSystem& fs, const std::filesystem::path& path) {
    const auto names = fs.namesInFolder(path.parent_path());
    // A listing failure is not an error here, and the save goes on.
    if (!names) {
        return {};
    }
    for (const std::filesystem::path& name : *names) {
        if (!isTemporaryNameOf(name, path)) {
            continue;
        }
        const std::filesystem::path leftover = path.parent_path() / name;
        const auto found = fs.status(leftover);
        // A name whose status cannot be read is skipped, as is anything that is not a regular
        // file.
        if (!found || found->kind != FileStatus::Kind::Regular) {
            continue;
        }
        // The first removal failure stops the save. Its sentence speaks of the leftover as the
        // temporary copy of the file.
        if (const Result<void> removed = fs.remove(leftover); !removed) {
            return aboutTheCopy(fail(removed.kind(), notRemoved(leftover, removed) +
                                                         ", a leftover of an earlier save"),
                                leftover, path);
        }
    }
    return {};
}

// Makes a new temporary copy of `path` under a random name no file has; another name is tried
// when one is taken.
Result<std::pair<FileHandle, std::filesystem::path>> makeTemporaryCopy(
    FileSystem& fs, const std::filesystem::path& path) {
    // Up to eight random names are tried. Only a name collision (Exists) moves on to another try;
    // any other failure ends the loop at once.
    constexpr int kTries = 8;
    for (int attempt = 1;; ++attempt) {
        std::filesystem::path temporary = temporaryNameBeside(path);
        auto file = openFile(fs, temporary, FileSystem::Mode::CreateNew);
        if (file) {
            return std::pair{std::move(*file), std::move(temporary)};
        }
        // On the eighth collision the Exists failure itself is returned.
        if (file.kind() != FailureKind::Exists || attempt == kTries) {
            return aboutTheCopy(file.failure(), temporary, path);
        }
    }
}

// A rename would replace even a read-only file, as long as its folder may be written; a file
// the manager made read-only is kept as it is instead.
Result<void> mayBeReplaced(FileSystem& fs, const std::filesystem::path& path) {
    // A status failure stops the save. A missing target needs no further check.
    const auto found = fs.status(path);
    if (!found) {
        return found.failure();
    }
    if (found->kind == FileStatus::Kind::Missing) {
        return {};
    }
    // A folder or a device (NUL on Windows) in the file's place is never written.
    if (const Result<void> regular = mustBeRegular(*found, path); !regular) {
        return regular;
    }
    // Opening for read and write, which neither creates nor truncates, proves the file may be
    // written. The handle closes again when this scope ends.
    if (auto file = openFile(fs, path, FileSystem::Mode::ReadWrite); !file) {
        return file.failure();
    }
    return {};
}

// Writes and flushes a new file and closes it; the failure names the file when the write or
// flush failed.
Result<void> writeAndClose(FileSystem& fs, FileHandle file, const std::filesystem::path& path,
                           const Bytes& data) {
    // The flush runs only after a successful write. The close runs in every case, so the handle
    // never stays open.
    Result<void> written = fs.write(file.get(), 0, data);
    if (written) {
        written = fs.flush(file.get());
    }
    const Result<void> closed = file.closeNow();
    // A write or flush failure takes precedence over a close failure. When both succeed, the close
    // result decides.
    if (!written) {
        return named(path, written.failure());
    }
    return closed;
}

}  // namespace

Result<void> FileHandle::closeNow() {
    // The member becomes -1 before the close, so a later release() from the destructor does
    // nothing.
    return fs_->close(std::exchange(handle_, -1));
}

void FileHandle::release() {
    // A handle of -1, whether moved from or already closed, is not closed again.
    if (handle_ >= 0) {
        (void)fs_->close(std::exchange(handle_, -1));
    }
}

std::filesystem::path temporaryNameBeside(const std::filesystem::path& path) {
    // Eight hex digits plus the terminator: a random value 0x1a2b3c is printed as 001a2b3c.
    std::array<char, kRandomDigits + 1> digits{};
    std::snprintf(digits.data(), digits.size(), "%08x",
                  static_cast<unsigned>(std::random_device{}()));
    // For league/mur1.mur this gives league/.mur1.mur.001a2b3c.tmp, in the same folder as the file
    // with a leading dot.
    return path.parent_path() / pathFromUtf8("." + fileLabel(path) + "." + digits.data() +
                                             std::string(kTemporarySuffix));
}

bool isTemporaryNameOf(const std::filesystem::path& name, const std::filesystem::path& path) {
    const std::string text = utf8Text(name);
    const std::string prefix = "." + fileLabel(path) + ".";
    // Only the exact shape of prefix, eight digits and .tmp is accepted. A name such as
    // .mur1.mur.1234.tmp fails on its length.
    if (text.size() != prefix.size() + kRandomDigits + kTemporarySuffix.size() ||
        !text.starts_with(prefix) || !text.ends_with(kTemporarySuffix)) {
        return false;
    }
    const std::string_view digits = std::string_view(text).substr(prefix.size(), kRandomDigits);
    // Only lowercase hex digits count, which is what %08x prints.
    return std::ranges::all_of(
        digits, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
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
    // Two statuses name one file only when both are regular files with the same device and inode,
    // so a missing file matches nothing.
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
            // Other falls through to the general sentence below the switch.
            break;
    }
    return fail(FailureKind::NotRegular, fileLabel(path) + " is not a regular file");
}

Result<OpenedFile> openRegularFile(FileSystem& fs, const std::filesystem::path& path,
                                   FileSystem::Mode mode) {
    // The name is checked before opening, so a folder, pipe or device is refused without being
    // opened.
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
    // This second check is made on the open handle, so the returned status describes what was
    // actually opened.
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
    // With offset 100 and length 40, a file of 120 bytes fails with "140 are needed".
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
    // The limit is checked before the buffer is allocated, so an oversized file is never read into
    // memory.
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
    // An empty path, the parent of a bare file name, needs no folder.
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
    // Parent folders are made first, from the top down. The root is its own parent, which ends the
    // recursion.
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
    // A failed write, flush or close removes the new file. If that removal fails too, both
    // sentences are joined.
    if (const Result<void> removed = fs.remove(path); !removed) {
        return fail(written.kind(), written.error() + "; " + notRemoved(path, removed));
    }
    return written;
}

Result<void> saveFileAtomically(FileSystem& fs, const std::filesystem::path& path,
                                const Bytes& data) {
    // Leftovers go first, then the target is checked, and only then is a temporary file made. A
    // refused save therefore leaves no new copy behind.
    if (Result<void> removed = removeLeftovers(fs, path); !removed) {
        return removed;
    }
    if (Result<void> replaceable = mayBeReplaced(fs, path); !replaceable) {
        return replaceable;
    }
    auto made = makeTemporaryCopy(fs, path);
    if (!made) {
        return made.failure();
    }
    auto& [file, temporary] = *made;
    Result<void> replaced = writeAndClose(fs, std::move(file), temporary, data);
    if (replaced) {
        // The rename is tried only after the data has been written, flushed and closed.
        replaced = fs.rename(temporary, path);
        // The copy is the file now: there is nothing to remove.
        if (!replaced && replaced.kind() == FailureKind::NotLasting) {
            return replaced;
        }
    }
    // Success also needs the folder flush. Its failure is reported as NotLasting, because the file
    // has already been replaced.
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
        return aboutTheCopy(
            fail(replaced.kind(), replaced.error() + "; " + notRemoved(temporary, removed) +
                                      " and goes with the next save"),
            temporary, path);
    }
    // With the temporary file removed, the failure is returned with its random name replaced by
    // words about the copy.
    return aboutTheCopy(replaced.failure(), temporary, path);
}

Result<void> readFileInPieces(FileSystem& fs, const std::filesystem::path& path,
                              std::uint64_t length, std::size_t pieceSize,
                              const std::function<bool(std::span<const std::uint8_t>)>& take) {
    const auto file = openRegularFile(fs, path, FileSystem::Mode::Read);
    if (!file) {
        return file.failure();
    }
    // One buffer of at most pieceSize bytes serves every piece. With length 0 no read happens and
    // success is returned.
    Bytes buffer(static_cast<std::size_t>(std::min<std::uint64_t>(length, pieceSize)));
    for (std::uint64_t offset = 0; offset < length; offset += pieceSize) {
        // With length 10 and pieceSize 4, the pieces are 4, 4 and 2 bytes long, at offsets 0, 4
        // and 8.
        const std::span<std::uint8_t> piece(
            buffer.data(),
            static_cast<std::size_t>(std::min<std::uint64_t>(pieceSize, length - offset)));
        if (const Result<void> read = fs.read(file->handle.get(), offset, piece); !read) {
            return named(path, read.failure());
        }
        // When take returns false, reading stops early and still counts as success.
        if (!take(piece)) {
            break;
        }
    }
    return {};
}

}  // namespace mur
