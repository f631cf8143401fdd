#include "support/FaultyFileSystem.h"

#include "league/PathText.h"

namespace mur::test {
namespace {

std::string label(const std::filesystem::path& path) {
    return utf8Text(path.filename());
}

}  // namespace

void FaultyFileSystem::failAt(int k, Fault fault) {
    count_ = 0;
    failAt_ = k;
    fault_ = fault;
    faulted_ = false;
    firstFailed.clear();
}

void FaultyFileSystem::heal() {
    failAt(0, Fault::Once);
}

bool FaultyFileSystem::injectFault(const std::string& what) {
    log.push_back(what);
    ++count_;
    if (beforeOperation_) {
        beforeOperation_(count_);
    }
    const bool fails =
        failAt_ > 0 && (fault_ == Fault::Once ? count_ == failAt_ : count_ >= failAt_);
    if (fails && !faulted_) {
        firstFailed = what;
    }
    faulted_ = faulted_ || fails;
    lastFailed_ = fails;
    error_ = "injected fault";
    return fails;
}

bool FaultyFileSystem::inLockedFolder(const std::filesystem::path& path) {
    if (!lockedFolders_.contains(path.parent_path())) {
        return false;
    }
    lastFailed_ = true;
    error_ = "cannot change the folder of " + label(path) + ": Permission denied";
    return true;
}

std::string FaultyFileSystem::nameOf(int handle) const {
    const auto it = names_.find(handle);
    return it == names_.end() ? "?" : it->second;
}

std::optional<FileStatus> FaultyFileSystem::status(const std::filesystem::path& path) {
    if (unreadableNames_.contains(path)) {
        lastFailed_ = true;
        error_ = "cannot look at " + label(path) + ": Input/output error";
        return std::nullopt;
    }
    lastFailed_ = false;
    return inner_.status(path);
}

int FaultyFileSystem::open(const std::filesystem::path& path, Mode mode) {
    if (injectFault("open " + label(path))) {
        return -1;
    }
    if (mode != Mode::Read && readOnly_.contains(path)) {
        lastFailed_ = true;
        error_ = "cannot open " + label(path) + ": Permission denied";
        return -1;
    }
    if (mode == Mode::CreateNew && inLockedFolder(path)) {
        error_ = "cannot open " + label(path) + ": Permission denied";
        return -1;
    }
    const int handle = inner_.open(path, mode);
    if (handle >= 0) {
        names_[handle] = label(path);
    }
    return handle;
}

bool FaultyFileSystem::read(int handle, std::uint64_t offset, std::span<std::uint8_t> data) {
    return !injectFault("read " + nameOf(handle)) && inner_.read(handle, offset, data);
}

bool FaultyFileSystem::write(int handle, std::uint64_t offset, std::span<const std::uint8_t> data) {
    const bool alreadyDown = fault_ == Fault::Crash && faulted_;
    if (injectFault("write " + nameOf(handle))) {
        // A failing write may still have put some of its bytes down; after a crash nothing is.
        if (!alreadyDown) {
            inner_.write(handle, offset, data.first(data.size() / 2));
        }
        return false;
    }
    if (diskFull_) {
        lastFailed_ = true;
        error_ = "cannot write: No space left on device";
        return false;
    }
    return losesWrites_ || inner_.write(handle, offset, data);
}

bool FaultyFileSystem::flush(int handle) {
    return !injectFault("flush " + nameOf(handle)) && (skipsDiskFlushes_ || inner_.flush(handle));
}

bool FaultyFileSystem::close(int handle) {
    log.push_back("close " + nameOf(handle));
    names_.erase(handle);
    return inner_.close(handle);
}

bool FaultyFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return !injectFault("rename " + label(from) + " " + label(to)) && !inLockedFolder(from) &&
           !inLockedFolder(to) && inner_.rename(from, to);
}

bool FaultyFileSystem::remove(const std::filesystem::path& path) {
    return !injectFault("remove " + label(path)) && !inLockedFolder(path) && inner_.remove(path);
}

bool FaultyFileSystem::makeFolder(const std::filesystem::path& folder) {
    return !injectFault("make folder " + label(folder)) && !inLockedFolder(folder) &&
           inner_.makeFolder(folder);
}

bool FaultyFileSystem::mayChangeFolder(const std::filesystem::path& folder) {
    if (lockedFolders_.contains(folder)) {
        lastFailed_ = true;
        error_ = "cannot change the folder " + utf8Text(folder) + ": Permission denied";
        return false;
    }
    lastFailed_ = false;
    return inner_.mayChangeFolder(folder);
}

std::optional<std::vector<std::filesystem::path>> FaultyFileSystem::namesInFolder(
    const std::filesystem::path& folder) {
    if (unlistableFolders_.contains(folder)) {
        lastFailed_ = true;
        error_ = "cannot list the folder " + utf8Text(folder) + ": Input/output error";
        return std::nullopt;
    }
    lastFailed_ = false;
    return inner_.namesInFolder(folder);
}

bool FaultyFileSystem::flushFolder(const std::filesystem::path& file) {
    return !injectFault("flush folder of " + label(file)) &&
           (skipsDiskFlushes_ || inner_.flushFolder(file));
}

std::string FaultyFileSystem::lastError() const {
    return lastFailed_ ? error_ : inner_.lastError();
}

}  // namespace mur::test
