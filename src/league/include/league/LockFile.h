#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace mur::lockfile {

// One try to take the lock of a league's lock file, in the terms of the operating system: one
// implementation per system (posix/, windows/).
struct Attempt {
    enum class Outcome {
        Held,           // this program holds the lock; `lock` keeps it
        HeldByAnother,  // another program holds it
        Unusable,       // the file cannot serve as a lock; `why` says why
        Replaced,       // its holder let go and removed it while this program locked it
    };
    Outcome outcome = Outcome::Unusable;
    std::string why;
    // While held: the open, locked file. When the last copy goes, the file is removed while
    // still locked, then closed, which lets go of the lock.
    std::shared_ptr<const void> lock;
};

// Opens the lock file at `path` (made, empty, when missing; never followed when it is a link,
// never written or truncated) and tries once to lock it without waiting.
Attempt lockOnce(const std::filesystem::path& path);

}  // namespace mur::lockfile
