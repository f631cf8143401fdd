#include "league/LeagueLock.h"

#include "league/LockFile.h"
#include "league/PathText.h"

namespace mur {
namespace {

// A holder lets go between another program's open and its lock only rarely; a name that keeps
// changing after this many tries is left alone.
constexpr int kAttempts = 8;

}  // namespace

LeagueLock LeagueLock::refused(std::string refusal, std::string advice) {
    LeagueLock lock;
    lock.refusal_ = std::move(refusal);
    lock.advice_ = std::move(advice);
    return lock;
}

bool refusedAsReader(const LeagueLock& lock, UserPrompt& prompt) {
    if (lock.refusal().empty()) {
        return false;
    }
    prompt.detailedMessage(lock.refusal(), lock.advice());
    return true;
}

LeagueLock LeagueLock::take(FileSystem& fs, const std::filesystem::path& folder) {
    if (const Result<void> mayChange = fs.mayChangeFolder(folder); !mayChange) {
        return refused("This league can only be read here: " + mayChange.error() +
                           ". Moves and line files are not written.",
                       "To move players or write line files, open the league where your user "
                       "may write into its folder.");
    }
    const auto cannotLock = [&folder](const std::string& why) {
        return refused(std::string("MUR-GM cannot lock this league (") + kLeagueLockName + ": " +
                           why + "), so it only reads it: moves and line files are not written.",
                       std::string("If no other MUR-GM has this league open, remove ") +
                           kLeagueLockName + " from " + utf8Text(folder) +
                           " and open the league again.");
    };
    using Outcome = lockfile::Attempt::Outcome;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        lockfile::Attempt tried = lockfile::lockOnce(folder / kLeagueLockName);
        switch (tried.outcome) {
            case Outcome::Held: {
                LeagueLock lock;
                lock.file_ = std::move(tried.lock);
                return lock;
            }
            case Outcome::HeldByAnother:
                return refused(
                    "Another MUR-GM has this league open, so this one only reads it: "
                    "moves and line files are not written.",
                    "Close the other MUR-GM, then open the league again to move "
                    "players or write line files.");
            case Outcome::Unusable:
                return cannotLock(tried.why);
            case Outcome::Replaced:
                break;
        }
    }
    return cannotLock("it kept being replaced while MUR-GM tried to lock it");
}

}  // namespace mur
