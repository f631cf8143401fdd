#include "session/SessionActions.h"

#include "league/TeamDirectory.h"
#include "league/UserPrompt.h"
#include "lines/GameHistory.h"
#include "lines/LockerRoom.h"
#include "roster/RosterDisplay.h"
#include "roster/RosterLoad.h"
#include "roster/RosterStore.h"
#include "session/LeagueFolders.h"
#include "session/Session.h"

namespace mur {

bool openLeague(Session& session, UserPrompt& prompt) {
    // A folder that holds no league is left as it was found: nothing, not even the lock, is
    // made there. The team names lie outside every player slot, so a move undone below does
    // not change the directory.
    if (!loadTeamDirectory(session, prompt)) {
        return false;
    }
    // One writer at a time, and a move the last run left unfinished is undone before anything
    // is shown.
    session.lock = LeagueLock::take(session.fs, session.leagueFolder);
    if (!refusedAsReader(session.lock, prompt)) {
        undoUnfinishedMove(session, prompt);
    }
    session.leagueFlag = readLeagueFlag(session);
    showOrganisation(session, Pro);
    return true;
}

bool openAnotherLeague(Session& session, UserPrompt& prompt, const std::filesystem::path& folder) {
    if (!leagueFolderOpens(session.fs, prompt, folder) || !mayReplaceGame(session, prompt)) {
        return false;
    }
    // The old league's lock goes with the old session, before the new one takes its own.
    session = Session(folder, session.fs);
    openLeague(session, prompt);
    return true;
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
