/*
 * Takes the league's lock file when a league is opened and turns each way that can fail into a
 * refusal with advice for the manager. take first asks whether the folder may be changed at all.
 * It then calls lockOnce up to kAttempts times, retrying only while the lock file is replaced
 * between its open and its lock. refusedAsReader is the check before a write: lostToAnother runs
 * first, so a lost lock is taken again and reported, and then any standing refusal is shown. True
 * from either means the caller writes nothing.
 */
#include "league/LeagueLock.h"

#include "league/LockFile.h"
#include "league/PathText.h"

namespace mur {
namespace {

// A holder lets go between another program's open and its lock only rarely; a name that keeps
// changing after this many tries is left alone.
constexpr int kAttempts = 8;

}  // namespace

// The result holds no lock file, and its non-empty refusal makes refusedAsReader stop every write.
LeagueLock LeagueLock::refused(std::string refusal, std::string advice) {
    LeagueLock lock;
    lock.refusal_ = std::move(refusal);
    lock.advice_ = std::move(advice);
    return lock;
}

bool lostToAnother(LeagueLock& lock, FileSystem& fs, UserPrompt& prompt) {
    // A lock that is still held, or that never was, needs nothing done here.
    if (!lock.lost()) {
        return false;
    }
    // The folder is copied out before the reset below clears it.
    const std::filesystem::path folder = lock.folder();
    // Drops what the old lock held before the new attempt opens the lock file again.
    lock = LeagueLock();
    lock = LeagueLock::take(fs, folder);
    // True is returned even when the lock is taken again, so this write is dropped: the rosters
    // may have changed on disk meanwhile.
    const std::string lost = std::string("The lock file ") + kLeagueLockName +
                             " was removed or replaced while this MUR-GM held the league, so "
                             "nothing was written.";
    if (lock.held()) {
        prompt.detailedMessage(lost,
                               "No other MUR-GM holds the league now, and this one has "
                               "locked it again. Choose the team again to see its rosters "
                               "as they are now, then try once more.");
    } else {
        // The new take's own refusal says why the league is now only read.
        prompt.detailedMessage(lost + " " + lock.refusal(), lock.advice());
    }
    return true;
}

bool refusedAsReader(LeagueLock& lock, FileSystem& fs, UserPrompt& prompt) {
    if (lostToAnother(lock, fs, prompt)) {
        return true;
    }
    // An empty refusal means writing is allowed.
    if (lock.refusal().empty()) {
        return false;
    }
    prompt.detailedMessage(lock.refusal(), lock.advice());
    return true;
}

LeagueLock LeagueLock::take(FileSystem& fs, const std::filesystem::path& folder) {
    // A folder that cannot be changed is refused without touching the lock file.
    if (const Result<void> mayChange = fs.mayChangeFolder(folder); !mayChange) {
        return refused("This league can only be read here: " + mayChange.error() +
                           ". Moves and line files are not written.",
                       "To move players or write line files, open the league where your user "
                       "may write into its folder.");
    }
    // Shared by an unusable lock file and by one that keeps being replaced; the advice names the
    // folder in UTF-8.
    const auto cannotLock = [&folder](const std::string& why) {
        return refused(std::string("MUR-GM cannot lock this league (") + kLeagueLockName + ": " +
                           why + "), so it only reads it: moves and line files are not written.",
                       std::string("Another MUR-GM may hold the lock even so. To find out, "
                                   "close every MUR-GM on each computer that reaches ") +
                           utf8Text(folder) +
                           " and open the league again. Only if this message "
                           "comes once more, remove " +
                           kLeagueLockName + " from that folder and open the league again.");
    };
    using Outcome = lockfile::Attempt::Outcome;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        lockfile::Attempt tried = lockfile::lockOnce(folder / kLeagueLockName);
        switch (tried.outcome) {
            // The open lock file moves out of the attempt into the returned lock, which keeps it
            // for as long as that lock lives.
            case Outcome::Held: {
                LeagueLock lock;
                lock.file_ = std::move(tried.lock);
                lock.folder_ = folder;
                return lock;
            }
            // Another holder is final, and no retry follows.
            case Outcome::HeldByAnother:
                return refused(
                    "Another MUR-GM has this league open, so this one only reads it: "
                    "moves and line files are not written.",
                    "Close the other MUR-GM, then open the league again to move "
                    "players or write line files.");
            case Outcome::Unusable:
                return cannotLock(tried.why);
            case Outcome::Replaced:
                // The file changed between open and lock, so a new try starts; after kAttempts
                // such tries the loop ends below.
                break;
        }
    }
    return cannotLock("it kept being replaced while MUR-GM tried to lock it");
}

}  // namespace mur
