// The pro and farm league files from any bytes: the team directory, the league flag and both
// rosters of every team.
#include "FuzzSupport.h"
#include "league/Session.h"
#include "leaguebuild/MemoryFileSystem.h"
#include "roster/RosterDisplay.h"
#include "roster/RosterLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first half is the pro file, the rest the farm file, so that their lengths differ.
    const std::size_t half = size / 2;
    mur::build::MemoryFileSystem fs;
    mur::Session session("league", fs);
    fs.put(session.leagueFilePaths[mur::ProLeague], mur::Bytes(data, data + size));
    fs.put(session.leagueFilePaths[mur::FarmLeague], mur::Bytes(data + half, data + size));
    mur::fuzz::QuietPrompt prompt;

    session.leagueFlag = mur::readLeagueFlag(session);
    if (!mur::loadTeamDirectory(session, prompt)) {
        return 0;
    }
    const auto teams = static_cast<int>(session.directory.count());
    for (int team = 0; team < teams; ++team) {
        mur::chooseTeam(session, prompt, team);
        mur::fuzz::require(session.roster.view.rows.size() == 25);
        mur::orgClick(session, mur::Farm);
        mur::fuzz::require(session.roster.view.rows.size() == 25);
        mur::orgClick(session, mur::Pro);
    }
    return 0;
}
