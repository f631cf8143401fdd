#include "session/SessionActions.h"

#include <algorithm>
#include <ctime>
#include <span>
#include <string>

#include "league/TeamDirectory.h"
#include "league/UserPrompt.h"
#include "lines/GameHistory.h"
#include "lines/LineFileActions.h"
#include "lines/LockerRoom.h"
#include "roster/RosterDisplay.h"
#include "roster/RosterLoad.h"
#include "roster/RosterStore.h"
#include "roster/Transfer.h"
#include "session/LeagueFolders.h"
#include "session/Session.h"

namespace mur {

namespace {

// The rest of opening a league whose team directory is built. The team names lie outside every
// player slot, so a move undone here does not change the directory.
void takeLeague(Session& session, UserPrompt& prompt) {
    // One writer at a time, and a move the last run left unfinished is undone before anything
    // is shown.
    session.lock = LeagueLock::take(session.fs, session.leagueFolder);
    const bool reader = refusedAsReader(session.lock, session.fs, prompt);
    if (!refusedForCaseTwins(session, prompt) && !reader) {
        undoUnfinishedMove(session, prompt);
    }
    session.leagueFlag = readLeagueFlag(session);
    showOrganisation(session, Pro);
}

}  // namespace

bool openLeague(Session& session, UserPrompt& prompt) {
    // A folder that holds no league is left as it was found: nothing, not even the lock, is
    // made there.
    if (!loadTeamDirectory(session, prompt)) {
        return false;
    }
    takeLeague(session, prompt);
    return true;
}

namespace {

// The moves that no line file written in this run reports yet.
std::span<const Move> unreportedMoves(const MoveList& moves) {
    return std::span(moves.entries).subspan(std::min(moves.reported, moves.entries.size()));
}

// "2 moves are not yet in a line file: #14 Ivan Kuzmin sent down as #14; #33 Fred Farm brought
// up as #21".
std::string unreportedMovesQuestion(std::span<const Move> moves) {
    std::string question = std::to_string(moves.size()) +
                           (moves.size() == 1 ? " move is" : " moves are") +
                           " not yet in a line file:";
    for (std::size_t i = 0; i < moves.size(); ++i) {
        question += (i == 0 ? " " : "; ") + moveSentence(moves[i]);
    }
    return question;
}

bool mayLeaveMoves(Session& session, UserPrompt& prompt) {
    const std::span<const Move> moves = unreportedMoves(session.roster.moves);
    if (moves.empty()) {
        return true;
    }
    return prompt.ask(unreportedMovesQuestion(moves),
                      Answers::leaveAnywayOrCancel(
                          "They are written into the league files, but the line file you hand in "
                          "must report them, and MUR-GM forgets them once it leaves this league. "
                          "Press Cancel, then \"Make line file\" in the Lines window to write "
                          "them into a line file."));
}

// The open league's folder reached through a link or another spelling is the open league.
bool isOpenLeague(Session& session, const std::filesystem::path& folder) {
    return sameFolder(session.fs, folder, session.leagueFolder)
        .value_or(leagueFolderPath(folder) == leagueFolderPath(session.leagueFolder));
}

}  // namespace

bool openAnotherLeague(Session& session, UserPrompt& prompt, const std::filesystem::path& folder) {
    const bool sameLeague = isOpenLeague(session, folder);
    if (!leagueFolderOpens(session.fs, prompt, folder) ||
        !(sameLeague ? mayReplaceGame(session, prompt) : mayLeaveLeague(session, prompt))) {
        return false;
    }
    // The folder may have changed while the questions were open: the new league is read
    // before the open one is let go, which stays when it cannot be.
    Session next(folder, session.fs);
    if (!loadTeamDirectory(next, prompt, LeagueOpening::Chosen)) {
        return false;
    }
    next.roster.moves = sameLeague ? std::move(session.roster.moves) : MoveList{};
    next.arrivals = sameLeague ? std::move(session.arrivals) : std::vector<Arrival>{};
    // The old league's lock goes with the old session, before the new one takes its own.
    session = std::move(next);
    startGameHistory(session);
    takeLeague(session, prompt);
    return true;
}

bool mayLeaveLeague(Session& session, UserPrompt& prompt) {
    return mayLeaveMoves(session, prompt) && mayReplaceGame(session, prompt);
}

void chooseTeam(Session& session, UserPrompt& prompt, int row) {
    if (!session.directory.isTeam(row) || !mayReplaceGame(session, prompt)) {
        return;
    }
    session.chosenTeam = row;
    undoUnfinishedMove(session, prompt);
    clearGame(session);
    startGameHistory(session);
    loadRoster(session, prompt, row, Pro);
    loadRoster(session, prompt, row, Farm);
    showRoster(session, row, session.roster.view.shownOrganisation);
    noteStatus(session.status, lineFileNote(session, row, std::time(nullptr)));
}

bool mayEditLines(const Session& session, UserPrompt& prompt) {
    if (session.directory.isTeam(session.chosenTeam)) {
        return true;
    }
    prompt.detailedMessage("Please choose a club",
                           "Choose a team in \"Team name\" first, then press \"Edit Lines\" "
                           "again.");
    return false;
}

}  // namespace mur
