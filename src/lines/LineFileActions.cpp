#include "lines/LineFileActions.h"

#include "league/Session.h"
#include "league/UserPrompt.h"
#include "lines/LineFile.h"

namespace mur {

bool writeLineFile(Session& session, UserPrompt& prompt, int team) {
    if (!session.directory.isTeam(team)) {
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
    std::string error;
    if (!saveFileAtomically(session.fs, session.leagueFolder / *fileName,
                            Bytes(text.begin(), text.end()), error)) {
        prompt.message("The line file " + *fileName + " could not be written (" + error +
                       "). Any earlier line file is as it was.");
        return false;
    }
    return true;
}

void lineWriteClick(Session& session, UserPrompt& prompt) {
    if (const auto fault = checkLines(session.game.roster, session.game.sheet)) {
        prompt.message(*fault);
        return;
    }
    writeLineFile(session, prompt, session.chosenTeam);
}

}  // namespace mur
