#pragma once

#include <optional>
#include <utility>

#include "league/FileSystem.h"

namespace mur {

// Why a file is read: for a redraw that nobody asked for, which may take what a FileCache keeps,
// or for an action the manager started, which reads the file as it is now. A file rewritten in
// place at the same size and last write (a copy that keeps its time, a restored backup, a second
// write within a disk's whole-second time) looks the same as before, so only a read tells.
enum class ReadFor { Redraw, Action };

// What was made from one regular file (its parsed content, or the parts of it read so far),
// kept while the file is the same file at the same size and last write: a look at the file is
// cheap, a read and parse is not. It serves redraws alone: an action drops it and reads.
template <typename Made>
class FileCache {
public:
    // What is kept for the file whose status is `now`; a fresh Made when nothing is kept for
    // that file as it is now, or when the read is for an action, which the caller fills from the
    // file. The status must be looked at before the file is read, so that a write in between
    // only costs one more read.
    Made& forFile(const FileStatus& now, ReadFor why) {
        if (kept_ != now || why == ReadFor::Action) {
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
