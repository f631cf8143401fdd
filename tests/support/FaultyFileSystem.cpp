/*
 * Wraps another FileSystem and decides, before passing each call on, whether to refuse it. Counted
 * operations first go through injectFault, which logs the operation, counts it, runs the test's
 * hook and fails once the count reaches the chosen number. After that, the per-path sets give
 * permission or I/O errors, and otherwise the call reaches the inner file system. A successful
 * open records its file name against the handle, so read, write, flush and close can log a name.
 * failAt restarts the count, so a test calls it just before the operations it means to number.
 */
#include "support/FaultyFileSystem.h"

#include <initializer_list>
#include <regex>

#include "league/PathText.h"

namespace mur::test {
namespace {

// Only the file name goes into logs and messages, so they do not depend on the test's temporary
// folder.
std::string label(const std::filesystem::path& path) {
    return utf8Text(path.filename());
}

Failure permissionDenied(const std::string& what) {
    return fail(FailureKind::NoAccess, what + ": Permission denied");
}

Failure ioError(const std::string& what) {
    return fail(FailureKind::Io, what + ": Input/output error");
}

// `what` with the random part of every temporary name (".Lakeside.lns.1f0c9a3e.tmp") written
// as "*", so that a log can be compared with a table.
std::string withoutRandomNames(const std::string& what) {
    // The greedy name part backtracks to the last eight hex digits before ".tmp": "open
    // .a.b.0123abcd.tmp" becomes "open .a.b.*.tmp".
    static const std::regex temporaryName(R"((\.[^ ]+\.)[0-9a-f]{8}(\.tmp))");
    return std::regex_replace(what, temporaryName, "$1*$2");
}

// The first of the checks that refuses, or none.
Result<void> firstRefusal(std::initializer_list<Result<void>> checks) {
    // Every check was already run when the list was built, so injectFault always logs and counts
    // even when a locked folder also refuses; the order only picks which failure is returned.
    for (const Result<void>& check : checks) {
        if (!check) {
            return check;
        }
    }
    return {};
}

}  // namespace

void FaultyFileSystem::failAt(int k, Fault fault) {
    // The log is left as it is; only the count, the fault and firstFailed start over.
    count_ = 0;
    failAt_ = k;
    fault_ = fault;
    faulted_ = false;
    firstFailed.clear();
}

void FaultyFileSystem::heal() {
    // A target of 0 disables failure, because fails needs failAt_ above zero.
    failAt(0, Fault::Once);
}

Result<void> FaultyFileSystem::injectFault(const std::string& rawWhat) {
    const std::string what = withoutRandomNames(rawWhat);
    log.push_back(what);
    ++count_;
    if (beforeOperation_) {
        // The hook sees the number of the operation about to be judged, for example 3 for the
        // third, after it has been counted.
        beforeOperation_(count_);
    }
    // With failAt(3, Once) only operation 3 fails; with FromThenOn or Crash, operations 3, 4, 5
    // and on all fail.
    const bool fails =
        failAt_ > 0 && (fault_ == Fault::Once ? count_ == failAt_ : count_ >= failAt_);
    if (!fails) {
        return {};
    }
    if (!faulted_) {
        firstFailed = what;
    }
    faulted_ = true;
    return fail(FailureKind::Io, "injected fault");
}

Result<void> FaultyFileSystem::outsideLockedFolders(const std::filesystem::path& path) const {
    if (lockedFolders_.contains(path.parent_path())) {
        return permissionDenied("cannot change the folder of " + label(path));
    }
    return {};
}

std::string FaultyFileSystem::nameOf(int handle) const {
    const auto it = names_.find(handle);
    return it == names_.end() ? "?" : it->second;
}

Result<FileStatus> FaultyFileSystem::status(const std::filesystem::path& path) {
    if (unreadableNames_.contains(path)) {
        return ioError("cannot look at " + label(path));
    }
    return inner_.status(path);
}

Result<int> FaultyFileSystem::open(const std::filesystem::path& path, Mode mode) {
    // The fault is injected before the read-only and locked-folder checks, so a refused open is
    // still counted and logged.
    if (const Result<void> injected = injectFault("open " + label(path)); !injected) {
        return injected.failure();
    }
    // Read-only blocks every mode but Read; a locked folder blocks only CreateNew, so files
    // already there can still be opened for writing.
    if ((mode != Mode::Read && readOnly_.contains(path)) ||
        (mode == Mode::CreateNew && !outsideLockedFolders(path))) {
        return permissionDenied("cannot open " + label(path));
    }
    const auto handle = inner_.open(path, mode);
    if (handle) {
        // Only handles from successful opens get a name; nameOf gives "?" for any other handle.
        names_[*handle] = label(path);
    }
    return handle;
}

Result<void> FaultyFileSystem::read(int handle, std::uint64_t offset,
                                    std::span<std::uint8_t> data) {
    const Result<void> refused = injectFault("read " + nameOf(handle));
    return refused ? inner_.read(handle, offset, data) : refused;
}

Result<void> FaultyFileSystem::write(int handle, std::uint64_t offset,
                                     std::span<const std::uint8_t> data) {
    // This is read before injectFault, which sets faulted_: with failAt(2, Crash), a 10-byte write
    // at operation 2 puts 5 bytes down, and a write at operation 3 puts none.
    const bool alreadyDown = fault_ == Fault::Crash && faulted_;
    if (const Result<void> injected = injectFault("write " + nameOf(handle)); !injected) {
        // A failing write may still have put some of its bytes down; after a crash nothing is.
        if (!alreadyDown) {
            (void)inner_.write(handle, offset, data.first(data.size() / 2));
        }
        return injected;
    }
    // A full disk and lost writes apply only after the write has passed injection, so an injected
    // fault takes precedence.
    if (diskFull_) {
        return fail(FailureKind::Io, "cannot write: No space left on device");
    }
    if (losesWrites_) {
        return {};
    }
    return inner_.write(handle, offset, data);
}

Result<void> FaultyFileSystem::flush(int handle) {
    const Result<void> refused = injectFault("flush " + nameOf(handle));
    // Skipped flushes still count, and can still fail.
    return !refused || skipsDiskFlushes_ ? refused : inner_.flush(handle);
}

Result<void> FaultyFileSystem::close(int handle) {
    // Close is logged but never counted or failed; the name is dropped even if the inner close
    // fails.
    log.push_back(withoutRandomNames("close " + nameOf(handle)));
    names_.erase(handle);
    return inner_.close(handle);
}

Result<void> FaultyFileSystem::rename(const std::filesystem::path& from,
                                      const std::filesystem::path& to) {
    const Result<void> refused =
        firstRefusal({injectFault("rename " + label(from) + " " + label(to)),
                      outsideLockedFolders(from), outsideLockedFolders(to)});
    return refused ? inner_.rename(from, to) : refused;
}

Result<void> FaultyFileSystem::remove(const std::filesystem::path& path) {
    const Result<void> refused =
        firstRefusal({injectFault("remove " + label(path)), outsideLockedFolders(path)});
    return refused ? inner_.remove(path) : refused;
}

Result<void> FaultyFileSystem::makeFolder(const std::filesystem::path& folder) {
    const Result<void> refused =
        firstRefusal({injectFault("make folder " + label(folder)), outsideLockedFolders(folder)});
    return refused ? inner_.makeFolder(folder) : refused;
}

Result<void> FaultyFileSystem::renameFolder(const std::filesystem::path& from,
                                            const std::filesystem::path& to) {
    const Result<void> refused =
        firstRefusal({injectFault("rename folder " + label(from) + " " + label(to)),
                      outsideLockedFolders(from), outsideLockedFolders(to)});
    return refused ? inner_.renameFolder(from, to) : refused;
}

Result<void> FaultyFileSystem::removeFolder(const std::filesystem::path& folder) {
    const Result<void> refused =
        firstRefusal({injectFault("remove folder " + label(folder)), outsideLockedFolders(folder)});
    return refused ? inner_.removeFolder(folder) : refused;
}

Result<void> FaultyFileSystem::mayChangeFolder(const std::filesystem::path& folder) {
    // The folder itself is compared, not its parent, and the check is neither counted nor logged.
    if (lockedFolders_.contains(folder)) {
        return permissionDenied("cannot change the folder " + utf8Text(folder));
    }
    return inner_.mayChangeFolder(folder);
}

Result<std::vector<std::filesystem::path>> FaultyFileSystem::namesInFolder(
    const std::filesystem::path& folder) {
    // Listing failures are set per folder and are not counted.
    if (unlistableFolders_.contains(folder)) {
        return ioError("cannot list the folder " + utf8Text(folder));
    }
    return inner_.namesInFolder(folder);
}

Result<void> FaultyFileSystem::flushFolder(const std::filesystem::path& file) {
    const Result<void> refused = injectFault("flush folder of " + label(file));
    return !refused || skipsDiskFlushes_ ? refused : inner_.flushFolder(file);
}

}  // namespace mur::test
