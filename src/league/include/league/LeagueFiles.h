#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "league/FileSystem.h"

namespace mur {

// The four league files lie in the league folder under fixed names.
enum LeagueFile : int { ProLeague = 0, FarmLeague = 1, Statistics = 2, SimulatorLines = 3 };

using LeagueFilePaths = std::array<std::filesystem::path, 4>;

// Their names, in the order of LeagueFile.
inline constexpr std::array<std::string_view, 4> kLeagueFileNames = {"mur1.mur", "mur2.mur",
                                                                     "mur3.mur", "mur4.mur"};

// Beside the league files, MUR-GM keeps the journal of a move while it edits them (see
// MoveJournal.h) and a line file per team, "<team name>.lns".
inline constexpr std::string_view kMoveJournalName = "mur-gm.journal";
inline constexpr std::string_view kLineFileEnding = ".lns";

// Where the file `name` lies in `folder` as Windows finds it, which takes a name in any case:
// a league copied from Windows may hold "MUR1.MUR" or "NORTHFIELD.LNS", and MUR-GM must read and
// write that file rather than make a second one beside it. The name itself wins when it is
// there; of several names that differ from it in ASCII case alone, the first in byte order, so
// that every start takes the same one; and when there is none, or the folder cannot be listed,
// the name itself, which a new file then gets. Letters beyond ASCII count only as they are.
std::filesystem::path pathInAnyCase(FileSystem& fs, const std::filesystem::path& folder,
                                    const std::filesystem::path& name);

// The four league files in `folder`, each found as pathInAnyCase finds it.
LeagueFilePaths leagueFilePathsIn(FileSystem& fs, const std::filesystem::path& folder);

// Two names in `folder` of one league file or of the move journal that differ in case alone
// ("MUR1.MUR" and "mur1.mur", in byte order); nothing when there are none or the folder cannot
// be listed. Windows takes them for one file, but here a move would write the one and the next
// start might read the other.
std::optional<std::pair<std::filesystem::path, std::filesystem::path>> leagueFileTwins(
    FileSystem& fs, const std::filesystem::path& folder);

// Whether `name` is the name of the league file `file` in any ASCII case.
bool isLeagueFileName(std::string_view name, LeagueFile file);

// `folder` as the recent leagues keep it and the messages name it: absolute, without "." or
// ".." and a trailing "/".
std::filesystem::path leagueFolderPath(const std::filesystem::path& folder);

// Whether `a` and `b` are one folder as the file system finds them (device and inode), however
// they are spelt and whatever links lead there; nothing when either cannot be looked at.
std::optional<bool> sameFolder(FileSystem& fs, const std::filesystem::path& a,
                               const std::filesystem::path& b);

// What `path` is to the league in `folder` when it is one of the files that only MUR-GM and the
// simulator may write: "the pro league file", "the farm league file", "the statistics file",
// "the simulator lines file", "the move journal", "the lock file" or "a line file"; nothing for
// any other file. A name counts the way Windows or Linux would take it to the same file: in any
// case, with the dots and blanks Windows drops from its end, and with a stream after a colon.
// The folders are compared as the file system finds them, so another spelling of the league
// folder or a link to it leads there too; when the file system cannot tell, they count as one.
std::optional<std::string> protectedLeagueFile(FileSystem& fs, const std::filesystem::path& folder,
                                               const std::filesystem::path& path);

}  // namespace mur
