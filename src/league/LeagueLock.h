#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "league/UserPrompt.h"

namespace mur {

// Only one MUR-GM at a time writes a league: the one that holds an advisory lock (flock) on
// the lock file in the league folder, for as long as it runs. A second one on the same league
// reads it only, and its moves and line-file writes are refused with refusal(). The lock is
// released when its holder ends, however it ends, or when the last copy of it goes.
class LeagueLock {
public:
    // Holds nothing and refuses nothing, for a league that no program shares.
    LeagueLock() = default;

    // Takes the lock of the league in `folder`, or notes which process holds it. A folder in
    // which no lock file can be made (read-only) gets no lock: nothing can be written there.
    static LeagueLock take(const std::filesystem::path& folder);

    // Why this program may not write the league; empty when it may.
    const std::string& refusal() const { return refusal_; }
    // Whether this program holds the lock.
    bool held() const { return handle_ != nullptr; }

private:
    std::shared_ptr<const int> handle_;  // the lock file, open while the lock is held
    std::string refusal_;
};

inline constexpr const char* kLeagueLockName = "mur-gm.lock";

// Tells the manager why the league is not written, when it is not; true then.
bool refusedAsReader(const LeagueLock& lock, UserPrompt& prompt);

}  // namespace mur
