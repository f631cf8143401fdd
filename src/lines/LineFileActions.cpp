#include "lines/LineFileActions.h"

#include <ctime>

#include "league/UserPrompt.h"
#include "lines/GameHistory.h"
#include "lines/GameSession.h"
#include "lines/LineCheck.h"
#include "lines/LineFile.h"
#include "lines/LockerRoom.h"
#include "lines/SimulatorLines.h"
#include "roster/RosterDisplay.h"

namespace mur {

bool writeLineFile(GameSession& session, UserPrompt& prompt, int team) {
    if (!session.directory.isTeam(team) || refusedAsReader(session.lock, prompt)) {
        return false;
    }
    const std::string& teamName =
        session.directory.entries[static_cast<std::size_t>(team)].teamName;
    const auto fileName = lineFileName(teamName);
    if (!fileName) {
        prompt.message(unusableTeamNameMessage(teamName) + " Did not write to file");
        return false;
    }
    const std::string text =
        lineFileText(teamName, session.game.roster, session.game.sheet, session.roster.moves);
    const auto path = session.leagueFolder / *fileName;
    const auto before = session.fs.status(path);
    if (const auto saved = saveFileAtomically(session.fs, path, Bytes(text.begin(), text.end()));
        !saved) {
        prompt.message(replacedAfterFailedSave(session.fs, path, before)
                           ? "The line file " + saved.error() + "."
                           : "The line file " + *fileName + " could not be written (" +
                                 saved.error() + "). Any earlier line file is as it was.");
        return false;
    }
    session.game.saved = gameContent(session.game);
    return true;
}

namespace {

std::string timeOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    return std::strftime(text, sizeof text, "%H:%M:%S", &local) > 0 ? text : "";
}

// The status line after a line file was written: which file, in which folder, at what time.
std::string writtenStatus(const GameSession& session) {
    const auto& teamName =
        session.directory.entries[static_cast<std::size_t>(session.chosenTeam)].teamName;
    return lineFileName(teamName).value_or("") + " written to " + session.leagueFolder.string() +
           " at " + timeOfDay();
}

}  // namespace

void writeTeamLineFile(GameSession& session, UserPrompt& prompt) {
    GameState& game = session.game;
    if (const auto fault = checkLines(game.roster, game.sheet)) {
        // The check's items come in the order of its rules, so the first is the first place
        // that fails the rule whose message is shown.
        const auto items = lineCheckItems(game.roster, game.sheet);
        const std::string first = items.empty() || !items.front().refusal ? "" : items.front().text;
        prompt.detailedMessage(*fault, first);
        game.lineFileStatus = "No line file written at " + timeOfDay() + ": " + first;
        return;
    }
    if (writeLineFile(session, prompt, session.chosenTeam)) {
        game.lineFileStatus = writtenStatus(session);
    } else if (session.directory.isTeam(session.chosenTeam)) {
        game.lineFileStatus = "No line file written at " + timeOfDay();
    }
}

TeamLineFile readTeamLineFile(GameSession& session, int team) {
    const std::string& teamName =
        session.directory.entries[static_cast<std::size_t>(team)].teamName;
    const auto fileName = lineFileName(teamName);
    if (!fileName) {
        return {TeamLineFile::State::Refused, "",
                fail(unusableTeamNameMessage(teamName) + " Nothing was loaded.")};
    }
    const auto path = session.leagueFolder / *fileName;
    if (!session.fs.exists(path)) {
        return {TeamLineFile::State::Missing, *fileName, fail("No line file " + *fileName)};
    }
    const auto bytes = readWholeFile(session.fs, path, kLargestLineFile);
    if (!bytes) {
        return {TeamLineFile::State::Refused, *fileName,
                fail("The line file " + *fileName + " could not be read (" + bytes.error() +
                     "). Nothing was loaded.")};
    }
    auto parsed = parseLineFile(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    const auto state = parsed ? TeamLineFile::State::Read : TeamLineFile::State::Refused;
    return {state, *fileName, std::move(parsed)};
}

namespace {

// Both loads act only on a chosen team while its pro roster is shown.
bool canLoadGame(const GameSession& session) {
    return session.directory.isTeam(session.chosenTeam) &&
           session.roster.view.shownOrganisation == Pro;
}

// Puts loaded players into the entries from 0 up and takes over the sheet as it stands.
void takeOverGame(GameState& game, const LoadedLines& lines) {
    for (std::size_t i = 0; i < lines.players.size(); ++i) {
        game.roster.entries[i].number = lines.players[i].first;
        game.roster.entries[i].gamePosition = lines.players[i].second;
    }
    game.sheet = lines.sheet;
}

void readLineFile(GameSession& session, UserPrompt& prompt) {
    const TeamLineFile file = readTeamLineFile(session, session.chosenTeam);
    if (file.state == TeamLineFile::State::Missing) {
        prompt.message("The are no line-file available");
        showRoster(session, session.chosenTeam, Pro);
        return;
    }
    if (!file.lines) {
        prompt.message(file.lines.error());
        return;
    }
    takeOverGame(session.game, *file.lines);
    rebuildLockerRoom(session, prompt, session.chosenTeam, Pro);
    session.game.saved = gameContent(session.game);
}

// Reads the chosen team's record of the simulator lines file into the game; a missing or short
// file, or a record that no simulator writes, is reported and loads nothing.
void readSimulatorLines(GameSession& session, UserPrompt& prompt) {
    const auto& path = session.leagueFilePaths[SimulatorLines];
    if (!session.fs.exists(path)) {
        prompt.message("Path error for VKS2-files");
        return;
    }
    const std::size_t leagueSlot =
        session.directory.entries[static_cast<std::size_t>(session.chosenTeam)].leagueSlot;
    const auto record = readFileRange(session.fs, path, leagueSlot * simlines::kRecordSize,
                                      simlines::kStartingGoalieOffset + 1);
    if (!record) {
        prompt.message(record.error() +
                       ". The simulator's lines of this team could not be loaded.");
        return;
    }
    const auto parsed = parseSimulatorRecord(SimulatorRecordBytes(record->data(), record->size()));
    if (!parsed) {
        prompt.message(parsed.error());
        return;
    }
    takeOverGame(session.game, *parsed);
}

// Empties what the simulator's record replaces: every entry's number and game position, the
// counters and all 91 sheet entries. Names stay until the rebuild overwrites them.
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
    readLineFile(session, prompt);
}

void takeOverSimulatorLines(GameSession& session, UserPrompt& prompt) {
    if (!canLoadGame(session) || !mayReplaceGame(session, prompt)) {
        return;
    }
    const GameChange change(session, "Load VKS2");
    clearForSimulatorLines(session.game);
    showRoster(session, session.chosenTeam, Pro);
    readSimulatorLines(session, prompt);
    rebuildLockerRoom(session, prompt, session.chosenTeam, Pro);
}

}  // namespace mur
