#pragma once

#include <optional>
#include <utility>

#include "league/FileSystem.h"

namespace mur {

// What was made from one regular file (its parsed content, or the parts of it read so far),
// kept while the file is the same file at the same size and last write: a look at the file is
// cheap, a read and parse is not. A file rewritten in place at the same size still reads as
// changed, since its last write is kept to the part of a second.
template <typename Made>
class FileCache {
public:
    // What is kept for the file whose status is `now`; a fresh Made when nothing is kept for
    // that file as it is now, which the caller fills from the file. The status must be looked
    // at before the file is read, so that a write in between only costs one more read.
    Made& forFile(const FileStatus& now) {
        if (kept_ != now) {
            kept_ = now;
            made_ = Made{};
        }
        return made_;
    }

private:
    std::optional<FileStatus> kept_;
    Made made_{};
};

}  // namespace mur
