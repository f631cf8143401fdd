#include "support/FaultyFileSystem.h"

namespace mur::test {

void FaultyFileSystem::failAt(int k, Fault fault) {
    count_ = 0;
    failAt_ = k;
    fault_ = fault;
    faulted_ = false;
}

void FaultyFileSystem::heal() {
    failAt(0, Fault::Once);
}

bool FaultyFileSystem::injectFault() {
    ++count_;
    const bool fails =
        failAt_ > 0 && (fault_ == Fault::Once ? count_ == failAt_ : count_ >= failAt_);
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
    error_ = "cannot change the folder of " + path.filename().string() + ": Permission denied";
    return true;
}

int FaultyFileSystem::open(const std::filesystem::path& path, Mode mode) {
    if (injectFault()) {
        return -1;
    }
    if (mode != Mode::Read && readOnly_.contains(path)) {
        lastFailed_ = true;
        error_ = "cannot open " + path.filename().string() + ": Permission denied";
        return -1;
    }
    if (mode == Mode::CreateNew && inLockedFolder(path)) {
        error_ = "cannot open " + path.filename().string() + ": Permission denied";
        return -1;
    }
    return inner_.open(path, mode);
}

bool FaultyFileSystem::read(int handle, std::uint64_t offset, std::span<std::uint8_t> data) {
    return !injectFault() && inner_.read(handle, offset, data);
}

bool FaultyFileSystem::write(int handle, std::uint64_t offset, std::span<const std::uint8_t> data) {
    if (injectFault()) {
        // A failing write may still have put some of its bytes down.
        inner_.write(handle, offset, data.first(data.size() / 2));
        return false;
    }
    if (diskFull_) {
        lastFailed_ = true;
        error_ = "cannot write: No space left on device";
        return false;
    }
    return inner_.write(handle, offset, data);
}

bool FaultyFileSystem::flush(int handle) {
    return !injectFault() && inner_.flush(handle);
}

bool FaultyFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return !injectFault() && !inLockedFolder(from) && !inLockedFolder(to) &&
           inner_.rename(from, to);
}

bool FaultyFileSystem::remove(const std::filesystem::path& path) {
    return !injectFault() && !inLockedFolder(path) && inner_.remove(path);
}

std::string FaultyFileSystem::lastError() const {
    return lastFailed_ ? error_ : inner_.lastError();
}

}  // namespace mur::test
