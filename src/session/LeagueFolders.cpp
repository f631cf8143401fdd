#include "session/LeagueFolders.h"

#include <algorithm>

#include "league/FileSystem.h"
#include "league/LeagueFiles.h"
#include "league/LeagueFormat.h"
#include "league/LeagueSession.h"
#include "league/PathText.h"
#include "league/TeamDirectory.h"

namespace mur {

std::vector<std::filesystem::path> withRecentLeague(std::vector<std::filesystem::path> recent,
                                                    const std::filesystem::path& folder) {
    recent = withoutRecentLeague(std::move(recent), folder);
    recent.insert(recent.begin(), folder);
    if (recent.size() > kRecentLeagueCount) {
        recent.resize(kRecentLeagueCount);
    }
    return recent;
}

std::vector<std::filesystem::path> withoutRecentLeague(std::vector<std::filesystem::path> recent,
                                                       const std::filesystem::path& folder) {
    std::erase(recent, folder);
    return recent;
}

bool holdsLeague(FileSystem& fs, const std::filesystem::path& folder) {
    const auto found = fs.status(pathInAnyCase(fs, folder, kLeagueFileNames[ProLeague]));
    return found && found->kind == FileStatus::Kind::Regular && found->size >= league::kFileSize;
}

bool leagueFolderOpens(FileSystem& fs, UserPrompt& prompt, const std::filesystem::path& folder) {
    LeagueSession probe(folder, fs);
    return loadTeamDirectory(probe, prompt);
}

std::string shownFolder(const std::filesystem::path& folder, const std::filesystem::path& home) {
    const std::filesystem::path relative = folder.lexically_relative(home);
    if (home.empty() || relative.empty() || *relative.begin() == "..") {
        return utf8Text(folder);
    }
    return utf8Text(relative == "." ? "~" : "~" / relative);
}

}  // namespace mur
