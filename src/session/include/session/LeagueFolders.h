#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "league/LeagueFiles.h"

namespace mur {

class FileSystem;
class UserPrompt;

// The League menu lists the folders of the leagues opened last, the newest first.
inline constexpr std::size_t kRecentLeagueCount = 5;

// `recent` with `folder` in front, once, cut to kRecentLeagueCount folders.
std::vector<std::filesystem::path> withRecentLeague(std::vector<std::filesystem::path> recent,
                                                    const std::filesystem::path& folder);

// `recent` without `folder`.
std::vector<std::filesystem::path> withoutRecentLeague(std::vector<std::filesystem::path> recent,
                                                       const std::filesystem::path& folder);

// Whether `folder` still holds a pro league file long enough to be opened; it asks and tells
// nothing, for lists that only mark the folders that no longer do.
bool holdsLeague(FileSystem& fs, const std::filesystem::path& folder);

// Whether the league in `folder` can be opened; when it cannot, the manager is told why, as at
// start-up, with the folder named beneath the message.
bool leagueFolderOpens(FileSystem& fs, UserPrompt& prompt, const std::filesystem::path& folder);

// A folder as the manager reads it: the home folder written as "~".
std::string shownFolder(const std::filesystem::path& folder, const std::filesystem::path& home);

// Asks the manager for a folder, starting at the one given; nothing when he cancels.
using FolderChooser =
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path& start)>;

}  // namespace mur
