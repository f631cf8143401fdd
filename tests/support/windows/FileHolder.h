#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "support/SystemSupport.h"

namespace mur::test {

// Another program, file_holder beside the tests, that opens the existing file `path` for
// reading and writing and shares it as `sharing` says, as a virus scanner, a backup or sync
// tool or an editor does. Its first line is "held" once it has the file. It lets go by itself
// after `milliseconds`, or else when it is told to end.
std::unique_ptr<LockHolder> startFileHolder(const std::filesystem::path& path, Sharing sharing,
                                            std::optional<unsigned> milliseconds = std::nullopt);

}  // namespace mur::test
