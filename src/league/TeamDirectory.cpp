/*
 * Reads the pro league file to fill the team directory and the league flag, and words the messages
 * for a file that is missing, too short or unreadable. loadTeamDirectory looks at the file's
 * status first, so a missing or short file gets its own message. It then reads exactly kFileSize
 * bytes and hands them to fillDirectory, which packs the filled team records to the front. count
 * and teamPickerNames rely on that packing.
 */
#include "league/TeamDirectory.h"

#include "league/LeagueFormat.h"
#include "league/LeagueSession.h"
#include "league/PathText.h"
#include "league/SystemHabits.h"
#include "league/TextFields.h"
#include "league/UserPrompt.h"

namespace mur {

std::size_t TeamDirectory::count() const {
    std::size_t n = 0;
    // Stops at the first inactive entry; fillDirectory sets entries from 0 without gaps, so this
    // is the number of teams.
    while (n < kSize && teamActive[n]) {
        ++n;
    }
    return n;
}

bool TeamDirectory::isTeam(int index) const {
    // Rows that are negative or beyond kSize are no team, so -1 for "none chosen" gives false.
    return index >= 0 && static_cast<std::size_t>(index) < kSize &&
           teamActive[static_cast<std::size_t>(index)];
}

std::uint8_t readLeagueFlag(LeagueSession& session) {
    // A failed read gives 0, the same value as a session's starting flag.
    const auto byte =
        readFileRange(session.fs, session.leagueFilePaths[ProLeague], league::kLeagueFlagOffset, 1);
    return byte ? byte->front() : 0;
}

namespace {

// The pro league file is named as it is on disk, "MUR1.MUR" in a league copied from Windows.
std::string tooShortMessage(const std::filesystem::path& path, std::uint64_t size) {
    // The name is shown as it lies on disk, with the sizes found and expected.
    return utf8Text(path.filename()) + " is too short: " + std::to_string(size) +
           " bytes, a league file has " + std::to_string(league::kFileSize) +
           ". Please put League files in same dir as program";
}

std::string lookedIn(const std::filesystem::path& path, const std::filesystem::path& folder) {
    return "MUR-GM looked for the pro league file " + utf8Text(path.filename()) + " in " +
           utf8Text(leagueFolderPath(folder)) + ". ";
}

}  // namespace

// A refusal at start-up ends MUR-GM, so the only ways left lead through another start; a folder
// the manager chose in a running MUR-GM leaves him where he can choose again.
std::string whereLooked(const std::filesystem::path& path, const std::filesystem::path& folder,
                        LeagueOpening opening, const SystemHabits& habits) {
    // A folder chosen in a running program only needs choosing again.
    if (opening == LeagueOpening::Chosen) {
        return lookedIn(path, folder) +
               "Choose Open league folder… again, and in it the folder that holds the league "
               "files.";
    }
    return lookedIn(path, folder) + "To start MUR-GM on a league, start it from " +
           std::string(habits.menuEntry) +
           " or with --last-league, which opens the league used last or welcomes you to "
           "another; or " +
           std::string(habits.startInFolder) +
           "; or start it with the league folder as its argument: " + std::string(habits.command) +
           " <folder>.";
}

namespace {

void fillDirectory(TeamDirectory& directory, const Bytes& file) {
    // Reset first, so entries from an earlier league do not survive.
    directory = TeamDirectory{};
    std::size_t e = 0;
    for (std::size_t k = 0; k < league::kRecordCount; ++k) {
        // Each record's name field is read at its offset; `file` must hold the kFileSize bytes
        // loadTeamDirectory reads.
        const char* name = reinterpret_cast<const char*>(file.data() + league::recordOffset(k));
        const std::string_view field(name, league::kTeamNameSize);
        // Records with an empty name are skipped and the rest packed: with records 0 and 2 filled,
        // entries 0 and 1 get leagueSlot 0 and 2.
        if (!isFilledField(field)) {
            continue;
        }
        directory.entries[e].teamName = textBeforeNul(field);
        directory.entries[e].leagueSlot = static_cast<std::uint8_t>(k);
        directory.teamActive[e] = true;
        ++e;
    }
}

}  // namespace

bool loadTeamDirectory(LeagueSession& session, UserPrompt& prompt, LeagueOpening opening) {
    const auto& path = session.leagueFilePaths[ProLeague];
    // Built before any check, so each failure below gives the same second part.
    const std::string where = whereLooked(path, session.leagueFolder, opening);
    const auto found = session.fs.status(path);
    // A status that is neither missing nor readable falls through to the read, whose error is then
    // shown.
    if (isMissing(found)) {
        prompt.detailedMessage(
            "Path error for MUR-League files. Please put League files in same dir as program",
            where);
        return false;
    }
    // What else stops the reading (a folder of that name, no permission) the reader says.
    if (found && found->kind == FileStatus::Kind::Regular && found->size < league::kFileSize) {
        prompt.detailedMessage(tooShortMessage(path, found->size), where);
        return false;
    }
    // The file is read only up to kFileSize, the size the records need.
    const auto file = readFileRange(session.fs, path, 0, league::kFileSize);
    if (!file) {
        prompt.detailedMessage(file.error() + ". Please put League files in same dir as program",
                               where);
        return false;
    }
    // Filled only after a whole read, so a failure leaves the directory as it was.
    fillDirectory(session.directory, *file);
    return true;
}

std::vector<LeagueText> teamPickerNames(const TeamDirectory& directory) {
    std::vector<LeagueText> names;
    // With entries packed, picker row i is directory entry i.
    for (std::size_t i = 0; i < TeamDirectory::kSize; ++i) {
        if (directory.teamActive[i]) {
            names.push_back(directory.entries[i].teamName);
        }
    }
    return names;
}

}  // namespace mur
