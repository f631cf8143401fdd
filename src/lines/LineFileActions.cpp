#include "lines/LineFileActions.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "league/FileNames.h"
#include "league/LeagueFiles.h"
#include "league/PathText.h"
#include "league/TextFields.h"
#include "league/TimeText.h"
#include "league/UserPrompt.h"
#include "lines/GameHistory.h"
#include "lines/GameMoves.h"
#include "lines/GameSession.h"
#include "lines/LineCheck.h"
#include "lines/LineFile.h"
#include "lines/LineFileMoves.h"
#include "lines/LockerRoom.h"
#include "lines/SimulatorLines.h"
#include "roster/RosterDisplay.h"

namespace mur {
namespace {

// The line file's name on disk is the team name's characters (pathFromLeagueName), found in
// any case. `fileName` is that of lineFileName.
std::filesystem::path lineFilePath(FileSystem& fs, const std::filesystem::path& folder,
                                   const LeagueText& fileName) {
    return pathInAnyCase(fs, folder, pathFromLeagueName(fileName));
}

// Where "Load Disk" reads the line file: as lineFilePath, or, when nothing is there, the file
// that MUR-GM once wrote on Linux under the team name's own Windows-1252 bytes.
std::filesystem::path lineFileToRead(FileSystem& fs, const std::filesystem::path& folder,
                                     const LeagueText& fileName) {
    const auto path = lineFilePath(fs, folder, fileName);
    const auto earlierName = pathOfBytes(fileName.bytes());
    if (!earlierName || !isMissing(fs.status(path))) {
        return path;
    }
    const auto earlier = pathInAnyCase(fs, folder, *earlierName);
    return isMissing(fs.status(earlier)) ? path : earlier;
}

// How sentences name the line file at `path`, whose name is `fileName` in some case: as it is
// on disk. A name of as many bytes as `fileName` has is the team name's Windows-1252 bytes, as
// MUR-GM once wrote it on Linux, or plain ASCII, which both read alike.
std::string shownLineFileName(const std::filesystem::path& path, const LeagueText& fileName) {
    const std::string onDisk = utf8Text(path.filename());
    return onDisk.size() == fileName.size() ? utf8FromLeagueText(LeagueText(onDisk)) : onDisk;
}

// Whether "Load Disk" passes by a line file that MUR-GM once wrote on Linux under the team
// name's own Windows-1252 bytes, because the file in the name's characters stands beside it.
bool passesOlderLineFile(FileSystem& fs, const std::filesystem::path& folder,
                         const LeagueText& fileName) {
    const auto earlierName = pathOfBytes(fileName.bytes());
    if (!earlierName || *earlierName == pathFromLeagueName(fileName)) {
        return false;
    }
    const auto earlier = pathInAnyCase(fs, folder, *earlierName);
    return !isMissing(fs.status(earlier)) && lineFileToRead(fs, folder, fileName) != earlier;
}

// Another team of the league whose line file name is this team's as Windows compares names
// ("Lakeside" and "LAKESIDE"): both would read and replace one file, so neither may.
std::optional<LeagueText> lineFileSharedWith(const TeamDirectory& directory, int team) {
    const auto& entries = directory.entries;
    const auto mine = lineFileName(entries[static_cast<std::size_t>(team)].teamName);
    for (int other = 0; mine && directory.isTeam(other); ++other) {
        const auto theirs = lineFileName(entries[static_cast<std::size_t>(other)].teamName);
        if (other != team && theirs &&
            windowsCapitals(theirs->bytes()) == windowsCapitals(mine->bytes())) {
            return entries[static_cast<std::size_t>(other)].teamName;
        }
    }
    return std::nullopt;
}

// "The teams LAKESIDE and Lakeside would share one line file: ..."
std::string sharedLineFileSentence(const LeagueText& teamName, const LeagueText& otherName) {
    const std::string team = utf8FromLeagueText(teamName);
    const std::string other = utf8FromLeagueText(otherName);
    return "The teams " + team + " and " + other + " would share one line file: Windows takes " +
           team + std::string(kLineFileEnding) + " and " + other + std::string(kLineFileEnding) +
           " for one name. Load Disk and Make line file are refused for both teams until one "
           "of them is renamed in the simulator.";
}

}  // namespace

std::optional<std::filesystem::path> writeLineFile(GameSession& session, UserPrompt& prompt,
                                                   int team) {
    if (!session.directory.isTeam(team) || refusedAsReader(session.lock, session.fs, prompt)) {
        return std::nullopt;
    }
    const LeagueText& teamName = session.directory.entries[static_cast<std::size_t>(team)].teamName;
    const auto fileName = lineFileName(teamName);
    if (!fileName) {
        prompt.message(unusableTeamNameMessage(teamName) + " Did not write to file");
        return std::nullopt;
    }
    if (const auto other = lineFileSharedWith(session.directory, team)) {
        prompt.message(sharedLineFileSentence(teamName, *other) + " Did not write to file");
        return std::nullopt;
    }
    const auto path = lineFilePath(session.fs, session.leagueFolder, *fileName);
    const std::string shownName = shownLineFileName(path, *fileName);
    if (!mayReplaceReportedMoves(session, prompt, team, path, shownName)) {
        return std::nullopt;
    }
    MoveList listed;
    listed.entries = movesToReport(session.roster.moves, team);
    const std::string text =
        lineFileText(teamName, session.game.roster, session.game.sheet, listed);
    if (const auto saved = saveFileAtomically(session.fs, path, Bytes(text.begin(), text.end()));
        !saved) {
        prompt.message(saved.kind() == FailureKind::NotLasting
                           ? "The line file " + saved.error() + "."
                           : lineFileNotWrittenMessage(shownName, saved.error()));
        return std::nullopt;
    }
    session.game.saved = gameContent(session.game);
    session.roster.moves.reported = session.roster.moves.entries.size();
    return path;
}

namespace {

// The two statuses that name a refusal of "Make line file", before the check's words for it.
constexpr std::string_view kNotWritten = "No line file written: ";
constexpr std::string_view kNextToMend = "Next to mend: ";

// Tells `start` and the check's words for `refusal`, and remembers which refusal it names.
void tellRefusal(ActionStatus& status, std::string_view start, std::string refusal) {
    tellStatus(status, std::string(start) + refusal);
    status.namedRefusal = std::move(refusal);
}

const LeagueText& chosenTeamName(const GameSession& session) {
    return session.directory.entries[static_cast<std::size_t>(session.chosenTeam)].teamName;
}

}  // namespace

void writeTeamLineFile(GameSession& session, UserPrompt& prompt) {
    GameState& game = session.game;
    if (const auto refusal = lineFileRefusal(game.roster, game.sheet, chosenProRoster(session))) {
        const std::string& place = refusal->text;
        prompt.detailedMessage(std::string(refusal->refusal), place);
        tellRefusal(session.status, kNotWritten, place);
        return;
    }
    if (const auto written = writeLineFile(session, prompt, session.chosenTeam)) {
        tellStatus(session.status,
                   "Wrote " +
                       shownLineFileName(
                           *written, lineFileName(chosenTeamName(session)).value_or(LeagueText())) +
                       " in " + utf8Text(leagueFolderPath(session.leagueFolder)));
    } else if (session.directory.isTeam(session.chosenTeam)) {
        tellStatus(session.status, "No line file written");
    }
}

void settleLineFileStatus(GameSession& session) {
    ActionStatus& status = session.status;
    if (status.namedRefusal.empty()) {
        return;
    }
    const auto items =
        lineCheckItems(session.game.roster, session.game.sheet, chosenProRoster(session));
    const auto refused = std::mem_fn(&CheckItem::refused);
    if (std::any_of(items.begin(), items.end(), [&](const CheckItem& item) {
            return refused(item) && item.text == status.namedRefusal;
        })) {
        return;
    }
    const auto next = std::find_if(items.begin(), items.end(), refused);
    if (next == items.end()) {
        tellStatus(status, std::string(kNothingStopsTheLineFile));
    } else {
        tellRefusal(status, kNextToMend, next->text);
    }
}

TeamLineFile readTeamLineFile(GameSession& session, int team, ReadFor why) {
    const LeagueText& teamName = session.directory.entries[static_cast<std::size_t>(team)].teamName;
    const auto fileName = lineFileName(teamName);
    if (!fileName) {
        return {TeamLineFile::State::Refused, "",
                fail(unusableTeamNameMessage(teamName) + " Nothing was loaded.")};
    }
    if (const auto other = lineFileSharedWith(session.directory, team)) {
        return {TeamLineFile::State::Shared, utf8FromLeagueText(*fileName),
                fail(sharedLineFileSentence(teamName, *other) + " Nothing was loaded.")};
    }
    const auto path = lineFileToRead(session.fs, session.leagueFolder, *fileName);
    const std::string shownName = shownLineFileName(path, *fileName);
    // A file that cannot be looked at is there, as far as anyone knows: the sentence says why it
    // cannot be read.
    const auto found = session.fs.status(path);
    if (isMissing(found)) {
        return {TeamLineFile::State::Missing, shownName, fail("No line file " + shownName)};
    }
    std::optional<Result<LoadedLines>> unkept;
    auto& parsed = found ? session.lineFile.parsed.forFile(*found, why) : unkept;
    if (!parsed) {
        const auto bytes = readWholeFile(session.fs, path, kLargestLineFile);
        if (!bytes) {
            return {TeamLineFile::State::Refused, shownName,
                    fail("The line file " + shownName + " could not be read (" + bytes.error() +
                         "). Nothing was loaded.")};
        }
        parsed = parseLineFile(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    }
    const auto state = *parsed ? TeamLineFile::State::Read : TeamLineFile::State::Refused;
    return {state, shownName, *parsed, found ? std::optional(*found) : std::nullopt};
}

std::string lineFileNote(GameSession& session, int team, std::time_t now) {
    if (!session.directory.isTeam(team)) {
        return {};
    }
    const LeagueText& teamName = session.directory.entries[static_cast<std::size_t>(team)].teamName;
    const auto fileName = lineFileName(teamName);
    if (!fileName) {
        return {};
    }
    if (const auto other = lineFileSharedWith(session.directory, team)) {
        return utf8FromLeagueText(teamName) + " shares its line file with " +
               utf8FromLeagueText(*other) + ": Load Disk and Make line file are refused";
    }
    const auto path = lineFileToRead(session.fs, session.leagueFolder, *fileName);
    const auto found = session.fs.status(path);
    if (!found || found->kind != FileStatus::Kind::Regular) {
        return {};
    }
    return shownLineFileName(path, *fileName) + " of " + dayAndTimeText(found->modified, now) +
           " \u2014 Load Disk continues from it";
}

namespace {

// Both loads act only on a chosen team while its pro roster is shown.
bool canLoadGame(const GameSession& session) {
    return session.directory.isTeam(session.chosenTeam) &&
           session.roster.view.shownOrganisation == Pro;
}

// Puts loaded players into the entries from 0 up and takes over the sheet as it stands. A file
// holds numbers only: the entries name nobody until the rebuild gives them the players who wear
// those numbers.
void takeOverGame(GameState& game, const LoadedLines& lines) {
    for (std::size_t i = 0; i < lines.players.size(); ++i) {
        GameEntry& entry = game.roster.entries[i];
        entry.number = lines.players[i].first;
        entry.gamePosition = lines.players[i].second;
        entry.playerName = GameEntry{}.playerName;
    }
    game.sheet = lines.sheet;
}

// A line file names players by number only: one written before a player came up to the pro
// team, or at a time that cannot be told, may mean another player by his number, so an entry
// of such a number is left out before the rebuild would dress him. Returns what the status line
// adds, naming each.
std::string leaveOutLaterArrivals(GameSession& session, const TeamLineFile& file) {
    std::string told;
    for (GameEntry& entry : session.game.roster.entries) {
        const RosterSlot* wearer =
            entry.number == 0 ? nullptr : proSlotWearing(session, entry.number);
        if (wearer != nullptr &&
            cameUpSince(session, session.chosenTeam, wearer->playerName, entry.number, file.read)) {
            told += ". Left out #" + std::to_string(entry.number) + " " +
                    playerWords(wearer->playerName) + ", who came up to the pro team after " +
                    file.fileName + " was written";
            entry.number = 0;
        }
    }
    return told;
}

// Reads the chosen team's line file into the game. Returns the status that tells the outcome;
// every failure is also told in a message.
std::string readLineFile(GameSession& session, UserPrompt& prompt) {
    const TeamLineFile file = readTeamLineFile(session, session.chosenTeam, ReadFor::Action);
    if (file.state == TeamLineFile::State::Missing) {
        prompt.detailedMessage(
            "The are no line-file available",
            "There is no line file " + utf8Text(leagueFolderPath(session.leagueFolder) / "") +
                file.fileName +
                ". Write it with \"Make line file\" in the Lines window (\"Edit Lines\"), or "
                "put it into that folder.");
        showRoster(session, session.chosenTeam, Pro);
        return "Nothing loaded: there is no " + file.fileName;
    }
    if (file.state == TeamLineFile::State::Shared) {
        prompt.detailedMessage("The are no line-file available", file.lines.error());
        return "Nothing loaded from " + file.fileName;
    }
    if (!file.lines) {
        prompt.message(file.lines.error());
        return file.fileName.empty() ? "Nothing loaded" : "Nothing loaded from " + file.fileName;
    }
    takeOverGame(session.game, *file.lines);
    const std::string leftOut = leaveOutLaterArrivals(session, file);
    rebuildLockerRoom(session, prompt, session.chosenTeam, Pro);
    session.game.saved = gameContent(session.game);
    const unsigned dressed = session.game.roster.dressedCount;
    const bool olderBeside =
        passesOlderLineFile(session.fs, session.leagueFolder,
                            lineFileName(chosenTeamName(session)).value_or(LeagueText()));
    return "Loaded " + std::to_string(dressed) + (dressed == 1 ? " player" : " players") +
           " and the lines of " + file.fileName +
           (olderBeside ? ", not of the older line file beside it whose name is in "
                          "Windows-1252 bytes"
                        : "") +
           leftOut;
}

// Reads the chosen team's record of the simulator lines file into the game; a missing or short
// file, or a record that no simulator writes, is reported and loads nothing. Returns whether
// the record was taken over.
bool readSimulatorLines(GameSession& session, UserPrompt& prompt) {
    const auto& path = session.leagueFilePaths[SimulatorLines];
    const std::size_t leagueSlot =
        session.directory.entries[static_cast<std::size_t>(session.chosenTeam)].leagueSlot;
    const auto record = readFileRange(session.fs, path, leagueSlot * simlines::kRecordSize,
                                      simlines::kStartingGoalieOffset + 1);
    if (!record && record.kind() == FailureKind::Missing) {
        prompt.detailedMessage(
            "Path error for VKS2-files",
            "The simulator lines file " + utf8Text(path.filename()) + " is not in " +
                utf8Text(leagueFolderPath(session.leagueFolder)) +
                ". Put it there beside the other league files, then press \"Load VKS2\" again.");
        return false;
    }
    if (!record) {
        prompt.message(record.error() +
                       ". The simulator's lines of this team could not be loaded.");
        return false;
    }
    const auto parsed = parseSimulatorRecord(SimulatorRecordBytes(record->data(), record->size()),
                                             utf8Text(path.filename()));
    if (!parsed) {
        prompt.message(parsed.error());
        return false;
    }
    takeOverGame(session.game, *parsed);
    return true;
}

// Empties what the simulator's record replaces: every entry's number and game position, the
// counters and all 91 sheet entries.
void clearForSimulatorLines(GameState& game) {
    for (GameEntry& entry : game.roster.entries) {
        entry.number = 0;
        entry.gamePosition = Position::C;
    }
    game.roster.positionCounts = {};
    game.sheet = LineSheet{};
}

}  // namespace

void loadTeamLineFile(GameSession& session, UserPrompt& prompt) {
    if (!canLoadGame(session) || !mayReplaceGame(session, prompt)) {
        return;
    }
    const GameChange change(session, "Load Disk");
    clearGame(session);
    showRoster(session, session.chosenTeam, Pro);
    tellStatus(session.status, readLineFile(session, prompt));
}

void takeOverSimulatorLines(GameSession& session, UserPrompt& prompt) {
    if (!canLoadGame(session) || !mayReplaceGame(session, prompt)) {
        return;
    }
    const GameChange change(session, "Load VKS2");
    clearForSimulatorLines(session.game);
    showRoster(session, session.chosenTeam, Pro);
    const bool takenOver = readSimulatorLines(session, prompt);
    rebuildLockerRoom(session, prompt, session.chosenTeam, Pro);
    tellStatus(session.status, takenOver ? "Took over the simulator's lines of " +
                                               utf8FromLeagueText(chosenTeamName(session))
                                         : std::string("Nothing taken over from the simulator"));
}

}  // namespace mur
