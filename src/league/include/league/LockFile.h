#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace mur::lockfile {

// The open, locked lock file. When the last copy goes, the file is removed while still locked,
// as long as it still bears the lock's name, then closed, which lets go of the lock.
class HeldLock {
public:
    virtual ~HeldLock() = default;
    // Whether the lock file's name still leads to this file. Anyone may remove or replace the
    // file, after which another program can lock a new file of that name and write as well.
    virtual bool stillNamed() const = 0;
};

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
    // While held: the open, locked file.
    std::shared_ptr<const HeldLock> lock;
};

// Opens the lock file at `path` (made, empty, when missing; never followed when it is a link,
// never written or truncated) and tries once to lock it without waiting.
Attempt lockOnce(const std::filesystem::path& path);

}  // namespace mur::lockfile
