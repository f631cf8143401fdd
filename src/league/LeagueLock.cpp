#include "league/LeagueLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

namespace mur {
namespace {

// The holder's process number, as it wrote it into the lock file; empty when unreadable.
std::string holderOf(int handle) {
    std::array<char, 16> text{};
    const ssize_t got = ::pread(handle, text.data(), text.size() - 1, 0);
    if (got <= 0) {
        return {};
    }
    std::string_view digits(text.data(), static_cast<std::size_t>(got));
    return std::string(digits.substr(0, digits.find_first_not_of("0123456789")));
}

void noteHolder(int handle) {
    const std::string pid = std::to_string(::getpid());
    if (::ftruncate(handle, 0) == 0) {
        // Only a help for the other instance's message: a failed write costs nothing else.
        [[maybe_unused]] const ssize_t put = ::pwrite(handle, pid.data(), pid.size(), 0);
    }
}

}  // namespace

bool refusedAsReader(const LeagueLock& lock, UserPrompt& prompt) {
    if (lock.refusal().empty()) {
        return false;
    }
    prompt.message(lock.refusal());
    return true;
}

LeagueLock LeagueLock::take(const std::filesystem::path& folder) {
    LeagueLock lock;
    const int handle = ::open((folder / kLeagueLockName).c_str(),
                              O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (handle < 0) {
        return lock;
    }
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0) {
        noteHolder(handle);
        lock.handle_ = std::shared_ptr<const int>(new int(handle), [](const int* held) {
            ::close(*held);
            delete held;
        });
        return lock;
    }
    const std::string holder = holderOf(handle);
    ::close(handle);
    lock.refusal_ = "Another MUR-GM" + (holder.empty() ? "" : " (process " + holder + ")") +
                    " has this league open, so this one only reads it: moves and line files "
                    "are not written.";
    return lock;
}

}  // namespace mur
