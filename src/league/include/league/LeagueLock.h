#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "league/FileSystem.h"
#include "league/LockFile.h"
#include "league/UserPrompt.h"

namespace mur {

// Only one MUR-GM at a time writes a league: the one that holds the system's lock (flock, or
// LockFileEx on Windows) on the lock file in the league folder while it has the league open. Every
// other one only reads it, and its moves and line-file writes are refused with refusal(): a second
// MUR-GM on the league, one that cannot take the lock at all (the lock file is a link, a folder,
// cannot be opened), and one whose user may not change the league folder. The lock file is made
// when it is missing and removed again, while still locked, when its holder lets go of the league;
// it is never written, truncated or followed when it is a link, and needs no content. Anyone may
// remove or replace the file meanwhile, after which another program could lock a new one: so the
// holder looks, before it writes, whether the name still leads to its file (lostToAnother).
class LeagueLock {
public:
    // Holds nothing and refuses nothing, for a league that no program shares.
    LeagueLock() = default;

    // Takes the lock of the league in `folder`, or notes why this program may only read it.
    static LeagueLock take(FileSystem& fs, const std::filesystem::path& folder);

    // Why this program may not write the league; empty when it may.
    const std::string& refusal() const { return refusal_; }
    // What the manager can do about the refusal.
    const std::string& advice() const { return advice_; }
    // Whether this program holds the lock.
    bool held() const { return file_ != nullptr; }
    // Whether this program holds the lock of a file that no longer bears the lock's name.
    bool lost() const { return file_ != nullptr && !file_->stillNamed(); }
    const std::filesystem::path& folder() const { return folder_; }

private:
    static LeagueLock refused(std::string refusal, std::string advice);

    std::shared_ptr<const lockfile::HeldLock> file_;  // let go when the last copy goes
    std::filesystem::path folder_;
    std::string refusal_;
    std::string advice_;
};

inline constexpr const char* kLeagueLockName = "mur-gm.lock";

// Before a write: when the lock file this program holds has lost its name, lets go of it and
// takes the lock anew, which makes a reader when another program holds the new one. Then tells
// the manager that nothing was written and why, and returns true: while the name led elsewhere,
// another program may have written the league.
bool lostToAnother(LeagueLock& lock, FileSystem& fs, UserPrompt& prompt);

// Tells the manager why the league is not written, when it is not (lostToAnother included);
// true then.
bool refusedAsReader(LeagueLock& lock, FileSystem& fs, UserPrompt& prompt);

}  // namespace mur
