#pragma once

#include <QSettings>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "session/LeagueFolders.h"

class QWidget;

namespace mur {
class UserPrompt;
}

namespace mur::ui {

// MUR-GM's settings (the recent leagues, the main window's placement), where the system keeps a
// program's settings (the registry on Windows, a file in ~/.config on Linux), or in the format
// the window tests choose, which on Windows is the only way to keep them out of the registry.
// While the settings file is too large (settingsFileTooLarge) they start empty, and what is
// stored in them is kept in memory only, so that the file stays as it is.
QSettings settings();

// The settings file and its size when it is larger than kMostSettingsBytes, which is never read;
// nothing while it is not, or the settings lie in no file (the registry).
std::optional<std::pair<std::filesystem::path, std::uint64_t>> settingsFileTooLarge();

// The folders of the leagues opened last, newest first, as kept in the settings: the first
// kRecentLeagueCount of the list, however long the list is.
std::vector<std::filesystem::path> recentLeagues();
void storeRecentLeagues(const std::vector<std::filesystem::path>& folders);

// The folder question as a folder chooser window owned by `owner`.
FolderChooser dialogFolderChooser(QWidget* owner);

// The league a start with --last-league opens without a question: the last one used, while it
// still holds a league.
std::optional<std::filesystem::path> lastLeague();

// Where the welcome window makes the demo league: a folder of MUR-GM's own among the user's data.
std::filesystem::path demoLeagueFolder();

// The user's home folder, for showing folders beneath it as "~".
std::filesystem::path homeFolder();

}  // namespace mur::ui
