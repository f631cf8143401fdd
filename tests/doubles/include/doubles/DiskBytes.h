#pragma once

#include <filesystem>

#include "league/FileSystem.h"

namespace mur::build {

// Writes `data` as a new file, replacing any file of that name, straight to the disk and past
// the FileSystem under test, so that a fixture cannot depend on what it checks.
void writeBytes(const std::filesystem::path& path, const Bytes& data);

}  // namespace mur::build
