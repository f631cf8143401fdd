/*
 * Finds the league files, the move journal and the lock file in a league folder whatever the case
 * of their names on disk, and tells whether a path names a file that only this program and the
 * simulator may write. Each lookup starts from one listing of the folder taken through FileSystem.
 * pathAmong prefers the exact name, then the first case variant in byte order, and otherwise keeps
 * the name as given. leagueFileTwins reports two spellings of one watched name, which a case-blind
 * system would take as one file. protectedLeagueFile reduces the last path component the way
 * Windows reads it before matching.
 */
#include "league/LeagueFiles.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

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

// `name` with its ASCII capitals made small; a name is bytes on Linux and UTF-16 on Windows.
template <class Text>
Text asciiLowercase(Text name) {
    // Works for both char and wchar_t names; only the 26 ASCII capitals change, and any other
    // unit, including non-ASCII letters, is kept as it is.
    for (auto& c : name) {
        if (c >= 'A' && c <= 'Z') {
            // `c - 'A' + 'a'` is promoted to int, so it is cast back to the element type: 'Q'
            // becomes 'q'.
            c = static_cast<std::remove_reference_t<decltype(c)>>(c - 'A' + 'a');
        }
    }
    return name;
}

// The name as both systems take it: Windows compares names in any case, drops dots and blanks
// from their end and reads what follows a colon as a stream of the file before it.
std::string comparableName(std::string name) {
    // Without a colon, find gives npos and the min turns the erase into a no-op; "mur1.mur:x"
    // becomes "mur1.mur".
    name.erase(std::min(name.find(':'), name.size()));
    // The colon goes first, so "MUR1.MUR. :x" becomes "MUR1.MUR. " and then "MUR1.MUR". A name
    // made only of dots and blanks makes npos + 1 wrap to 0 and is erased whole.
    name.erase(name.find_last_not_of(". ") + 1);
    return asciiLowercase(std::move(name));
}

// Exact byte comparison, so the caller passes the name already made comparable.
std::optional<std::string> protectedName(const std::string& name) {
    for (const auto& [fileName, what] : kProtectedNames) {
        if (name == fileName) {
            return std::string(what);
        }
    }
    // Any name ending in the line-file ending counts, whichever folder it lies in.
    if (name.ends_with(kLineFileEnding)) {
        return "a line file";
    }
    return std::nullopt;
}

using Names = Result<std::vector<std::filesystem::path>>;

// The names among `names` that are `name` in any ASCII case, in byte order.
std::vector<std::filesystem::path> namesInAnyCase(const std::vector<std::filesystem::path>& names,
                                                  const std::filesystem::path& name) {
    // Compared in the native form, UTF-16 on Windows, so names need no conversion to match.
    const auto wanted = asciiLowercase(name.native());
    std::vector<std::filesystem::path> found;
    std::copy_if(names.begin(), names.end(), std::back_inserter(found),
                 [&](const std::filesystem::path& entry) {
                     return asciiLowercase(entry.native()) == wanted;
                 });
    // Sorting makes the pick independent of listing order; capitals sort first, so "MUR1.MUR"
    // comes before "mur1.mur".
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.native() < b.native(); });
    return found;
}

std::filesystem::path pathAmong(const Names& names, const std::filesystem::path& folder,
                                const std::filesystem::path& name) {
    // A failed listing, or a file that is there under the exact name, leaves the name as asked.
    if (!names || std::find(names->begin(), names->end(), name) != names->end()) {
        return folder / name;
    }
    const auto found = namesInAnyCase(*names, name);
    // When no spelling exists the expected name is kept, so messages name the file that was looked
    // for.
    return folder / (found.empty() ? name : found.front());
}

}  // namespace

std::filesystem::path pathInAnyCase(FileSystem& fs, const std::filesystem::path& folder,
                                    const std::filesystem::path& name) {
    return pathAmong(fs.namesInFolder(folder), folder, name);
}

LeagueFilePaths leagueFilePathsIn(FileSystem& fs, const std::filesystem::path& folder) {
    // One listing serves all four league files.
    const Names names = fs.namesInFolder(folder);
    LeagueFilePaths paths;
    for (std::size_t file = 0; file < paths.size(); ++file) {
        paths[file] = pathAmong(names, folder, kLeagueFileNames[file]);
    }
    return paths;
}

std::optional<std::pair<std::filesystem::path, std::filesystem::path>> leagueFileTwins(
    FileSystem& fs, const std::filesystem::path& folder) {
    const Names names = fs.namesInFolder(folder);
    // An unreadable folder reports no twins.
    if (!names) {
        return std::nullopt;
    }
    // Only the league files and the journal are watched; the lock file and line files are not.
    std::vector<std::string_view> watched(kLeagueFileNames.begin(), kLeagueFileNames.end());
    watched.push_back(kMoveJournalName);
    for (const std::string_view name : watched) {
        if (const auto found = namesInAnyCase(*names, name); found.size() > 1) {
            return std::pair(folder / found[0], folder / found[1]);
        }
    }
    return std::nullopt;
}

bool isLeagueFileName(std::string_view name, LeagueFile file) {
    // Only `name` is lowercased; the table entry is compared as it stands.
    return asciiLowercase(std::string(name)) == kLeagueFileNames[static_cast<std::size_t>(file)];
}

std::filesystem::path leagueFolderPath(const std::filesystem::path& folder) {
    std::error_code error;
    // absolute can fail, for example when the current folder is gone; the path is then only
    // normalized as given.
    std::filesystem::path path = std::filesystem::absolute(folder, error).lexically_normal();
    if (error) {
        path = folder.lexically_normal();
    }
    // lexically_normal keeps a trailing separator as an empty filename, so "/home/league/" goes to
    // its parent "/home/league"; a root such as "/" has no filename but is kept.
    return path.has_filename() || path == path.root_path() ? path : path.parent_path();
}

std::optional<bool> sameFolder(FileSystem& fs, const std::filesystem::path& a,
                               const std::filesystem::path& b) {
    // The parent of a bare file name is empty, which stands for the current folder.
    const auto first = fs.status(a.empty() ? "." : a);
    const auto second = fs.status(b.empty() ? "." : b);
    if (!first || !second) {
        // A status that cannot be read leaves the answer open rather than false.
        return std::nullopt;
    }
    // Device and inode identify the folder itself, so two spellings of one folder, or links to it,
    // compare equal.
    return first->kind == FileStatus::Kind::Folder && second->kind == FileStatus::Kind::Folder &&
           first->device == second->device && first->inode == second->inode;
}

std::optional<std::string> protectedLeagueFile(FileSystem& fs, const std::filesystem::path& folder,
                                               const std::filesystem::path& path) {
    // The file name goes through UTF-8 and the Windows reading, so "MUR1.MUR." and "mur1.mur:s"
    // match "mur1.mur".
    auto what = protectedName(comparableName(utf8Text(path.filename())));
    // A protected name in another folder is let through only when both folders could be looked at
    // and differ; if either is unknown, it stays protected.
    if (what && !sameFolder(fs, folder, path.parent_path()).value_or(true)) {
        return std::nullopt;
    }
    return what;
}

}  // namespace mur
