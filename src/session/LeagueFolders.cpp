/*
 * Keeps the list of recently opened league folders, newest first and cut to kRecentLeagueCount,
 * and decides what each entry shows. A folder counts as a league when its pro league file, found
 * in any letter case, is a regular file of at least league::kFileSize bytes; that test marks stale
 * menu entries and decides whether an opened or chosen folder enters the list. Paths appear
 * relative to the home folder as "~" where the system habit asks for it. The list functions take
 * the list by value and return the new one, leaving storage to the caller.
 */
#include "session/LeagueFolders.h"

#include <algorithm>

#include "league/FileSystem.h"
#include "league/LeagueFiles.h"
#include "league/LeagueFormat.h"
#include "league/LeagueSession.h"
#include "league/PathText.h"
#include "league/TeamDirectory.h"
#include "league/UserPrompt.h"

namespace mur {

std::vector<std::filesystem::path> withRecentLeague(std::vector<std::filesystem::path> recent,
                                                    const std::filesystem::path& folder) {
    // Dropping every existing copy before inserting keeps each folder once: [A, B, C] with B
    // reopened becomes [B, A, C].
    recent = withoutRecentLeague(std::move(recent), folder);
    recent.insert(recent.begin(), folder);
    return newestRecentLeagues(std::move(recent));
}

std::vector<std::filesystem::path> newestRecentLeagues(std::vector<std::filesystem::path> recent) {
    // Entries are newest first, so cutting the tail drops the oldest.
    if (recent.size() > kRecentLeagueCount) {
        recent.resize(kRecentLeagueCount);
    }
    return recent;
}

std::vector<std::filesystem::path> withoutRecentLeague(std::vector<std::filesystem::path> recent,
                                                       const std::filesystem::path& folder) {
    // Removes every entry equal to `folder`, not just the first.
    std::erase(recent, folder);
    return recent;
}

bool holdsLeague(FileSystem& fs, const std::filesystem::path& folder) {
    const auto found = fs.status(pathInAnyCase(fs, folder, kLeagueFileNames[ProLeague]));
    // A missing or unreadable status counts as no league.
    return found && found->kind == FileStatus::Kind::Regular && found->size >= league::kFileSize;
}

bool leagueFolderOpens(FileSystem& fs, UserPrompt& prompt, const std::filesystem::path& folder) {
    // The probe session lives only for this check; nothing it loads is kept.
    LeagueSession probe(folder, fs);
    return loadTeamDirectory(probe, prompt, LeagueOpening::Chosen);
}

std::string shownFolder(const std::filesystem::path& folder, const std::filesystem::path& home,
                        const SystemHabits& habits) {
    const std::filesystem::path relative = folder.lexically_relative(home);
    // An empty relative path means no relative form exists, and a leading ".." means the folder
    // lies outside home; both show the full path.
    if (!habits.homeAsTilde || home.empty() || relative.empty() || *relative.begin() == "..") {
        // Qt names folders with "/" on Windows too; a Windows user reads "\".
        return utf8Text(std::filesystem::path(folder).make_preferred());
    }
    // With home /home/ann, /home/ann/leagues shows as "~/leagues" and home itself as "~".
    return utf8Text(relative == "." ? "~" : "~" / relative);
}

std::vector<RecentLeagueEntry> recentLeagueEntries(FileSystem& fs,
                                                   const std::vector<std::filesystem::path>& recent,
                                                   const std::filesystem::path& home) {
    std::vector<RecentLeagueEntry> entries;
    for (std::size_t i = 0; i < recent.size(); ++i) {
        // Entries are numbered from 1 in list order, each number led by "&".
        std::string text = "&" + std::to_string(i + 1) + " " + shownFolder(recent[i], home);
        if (!holdsLeague(fs, recent[i])) {
            text += " (no league here any more)";
        }
        entries.push_back({std::move(text), recent[i]});
    }
    return entries;
}

RecentLeagueChoice chooseRecentLeague(FileSystem& fs, UserPrompt& prompt,
                                      std::vector<std::filesystem::path> recent,
                                      const std::filesystem::path& folder,
                                      const std::filesystem::path& home) {
    if (holdsLeague(fs, folder)) {
        return {folder, std::nullopt};
    }
    const std::string question = "Remove " + shownFolder(folder, home) +
                                 " from the recent leagues? It no longer holds a league.";
    if (!prompt.ask(question,
                    Answers::yesOrNo("Yes, remove it from the list", "No, keep it in the list"))) {
        // Answering No returns neither a folder nor a new list, so the list stays as it was.
        return {};
    }
    return {std::nullopt, withoutRecentLeague(std::move(recent), folder)};
}

std::optional<std::vector<std::filesystem::path>> recentLeaguesAfterOpening(
    FileSystem& fs, std::vector<std::filesystem::path> recent,
    const std::filesystem::path& folder) {
    if (!holdsLeague(fs, folder)) {
        return std::nullopt;
    }
    // The stored entry is the league folder path of `folder`, put first.
    return withRecentLeague(std::move(recent), leagueFolderPath(folder));
}

std::filesystem::path folderQuestionStart(const std::vector<std::filesystem::path>& recent,
                                          const std::filesystem::path& openFolder) {
    // With no recent league the question starts at the open folder's league folder.
    return recent.empty() ? leagueFolderPath(openFolder) : recent.front();
}

std::string settingsTooLargeMessage(const std::filesystem::path& file, std::uint64_t size) {
    return "MUR-GM did not read its settings file " + utf8Text(file) + ": it is too large (" +
           std::to_string(size) + " bytes, at most " + std::to_string(kMostSettingsBytes) +
           " are read). MUR-GM starts with its defaults this time, without the recent leagues "
           "and with the main window at its first place, and leaves the file as it is. Remove "
           "or move the file to have your settings kept again.";
}

}  // namespace mur
