#include "league/LeagueFiles.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <utility>

#include "league/LeagueLock.h"
#include "league/PathText.h"

namespace mur {
namespace {

// The files of a league folder that nothing but MUR-GM and the simulator may write, by name.
const std::array<std::pair<std::string_view, std::string_view>, 6> kProtectedNames = {{
    {kLeagueFileNames[ProLeague], "the pro league file"},
    {kLeagueFileNames[FarmLeague], "the farm league file"},
    {kLeagueFileNames[Statistics], "the statistics file"},
    {kLeagueFileNames[SimulatorLines], "the simulator lines file"},
    {kMoveJournalName, "the move journal"},
    {kLeagueLockName, "the lock file"},
}};

// The name as both systems take it: Windows compares names in any case, drops dots and blanks
// from their end and reads what follows a colon as a stream of the file before it.
std::string comparableName(std::string name) {
    name.erase(std::min(name.find(':'), name.size()));
    name.erase(name.find_last_not_of(". ") + 1);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
        return static_cast<char>(c < 128 ? std::tolower(c) : c);
    });
    return name;
}

std::optional<std::string> protectedName(const std::string& name) {
    for (const auto& [fileName, what] : kProtectedNames) {
        if (name == fileName) {
            return std::string(what);
        }
    }
    if (name.ends_with(kLineFileEnding)) {
        return "a line file";
    }
    return std::nullopt;
}

bool sameFolder(FileSystem& fs, const std::filesystem::path& a, const std::filesystem::path& b) {
    const auto first = fs.status(a.empty() ? "." : a);
    const auto second = fs.status(b.empty() ? "." : b);
    if (!first || !second) {
        return true;
    }
    return first->kind == FileStatus::Kind::Folder && second->kind == FileStatus::Kind::Folder &&
           first->device == second->device && first->inode == second->inode;
}

}  // namespace

std::filesystem::path leagueFolderPath(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(folder, error).lexically_normal();
    if (error) {
        path = folder.lexically_normal();
    }
    return path.has_filename() || path == path.root_path() ? path : path.parent_path();
}

std::optional<std::string> protectedLeagueFile(FileSystem& fs, const std::filesystem::path& folder,
                                               const std::filesystem::path& path) {
    auto what = protectedName(comparableName(utf8Text(path.filename())));
    if (what && !sameFolder(fs, folder, path.parent_path())) {
        return std::nullopt;
    }
    return what;
}

}  // namespace mur
