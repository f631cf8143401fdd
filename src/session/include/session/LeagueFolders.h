#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "league/LeagueFiles.h"
#include "league/SystemHabits.h"

namespace mur {

class FileSystem;
class UserPrompt;

// The League menu lists the folders of the leagues opened last, the newest first.
inline constexpr std::size_t kRecentLeagueCount = 5;

// The newest kRecentLeagueCount folders of `recent`: a stored list may be of any length, written
// by hand or by another program, and every folder listed is checked and becomes a menu entry.
std::vector<std::filesystem::path> newestRecentLeagues(std::vector<std::filesystem::path> recent);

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

// A folder as the manager reads it: the home folder written as "~" where `habits` read it so,
// the whole path elsewhere.
std::string shownFolder(const std::filesystem::path& folder, const std::filesystem::path& home,
                        const SystemHabits& habits = thisSystemHabits());

// One entry of the League menu's recent leagues: its text, the number that Alt presses and the
// folder as the manager reads it, "&1 ~/leagues/2026" (on Windows "&1 C:\Leagues\2026"),
// with " (no league here any more)" after a folder that no longer holds a league; and the
// folder it stands for.
struct RecentLeagueEntry {
    std::string text;  // UTF-8
    std::filesystem::path folder;
    bool operator==(const RecentLeagueEntry&) const = default;
};

// The entries of the recent leagues `recent`, newest first, each folder as shownFolder shows it.
std::vector<RecentLeagueEntry> recentLeagueEntries(FileSystem& fs,
                                                   const std::vector<std::filesystem::path>& recent,
                                                   const std::filesystem::path& home);

// What a choice among the recent leagues comes to: the league to open, or the recent leagues to
// keep in place of the old ones; neither when nothing changes.
struct RecentLeagueChoice {
    std::optional<std::filesystem::path> open;
    std::optional<std::vector<std::filesystem::path>> recent;
    bool operator==(const RecentLeagueChoice&) const = default;
};

// The manager chose `folder` among `recent`: it is opened while it holds a league; otherwise he
// is asked whether it leaves the list, and Yes takes it out.
RecentLeagueChoice chooseRecentLeague(FileSystem& fs, UserPrompt& prompt,
                                      std::vector<std::filesystem::path> recent,
                                      const std::filesystem::path& folder,
                                      const std::filesystem::path& home);

// The recent leagues once the league in `folder` is open: `recent` with it in front while it
// holds a league; nothing when the list stays as it is.
std::optional<std::vector<std::filesystem::path>> recentLeaguesAfterOpening(
    FileSystem& fs, std::vector<std::filesystem::path> recent, const std::filesystem::path& folder);

// Where the question for another league folder starts: at the newest recent league, or at
// `openFolder`, the open league's, while there is none.
std::filesystem::path folderQuestionStart(const std::vector<std::filesystem::path>& recent,
                                          const std::filesystem::path& openFolder);

// MUR-GM keeps a few hundred bytes of settings (the recent leagues, the main window's place); a
// settings file larger than this, grown by a fault or written by another program, is not read.
inline constexpr std::uint64_t kMostSettingsBytes = 1024 * 1024;

// What the manager is told at start-up when the settings file `file` of `size` bytes is too
// large to be read: that MUR-GM starts with its defaults and leaves the file as it is.
std::string settingsTooLargeMessage(const std::filesystem::path& file, std::uint64_t size);

// Asks the manager for a folder, starting at the one given; nothing when he cancels.
using FolderChooser =
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path& start)>;

}  // namespace mur
