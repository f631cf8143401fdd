// The pro and farm league files from any bytes: the team directory, the league flag and both
// rosters of every team.
//
// The first half of the input is the pro file, the rest the farm file, so a pro file and a farm
// file laid one after the other make a seed. A pro file below the full 48 records is refused
// before any roster is read, so the fuzzer would spend its time on 44832-byte inputs: the pro
// part is padded with zeros (unnamed records, which hold no team) to full length instead, and
// its last byte, the league flag, is the input's last byte. The farm file stays as short as it
// is, so every farm roster beyond it is the one reported as too short. Short pro files are the
// truncation sweep's.
#include <algorithm>

#include "FuzzSupport.h"
#include "league/LeagueFormat.h"
#include "roster/RosterDisplay.h"
#include "roster/RosterLoad.h"
#include "session/Session.h"
#include "session/SessionActions.h"

namespace {

mur::Bytes paddedProFile(const std::uint8_t* data, std::size_t size) {
    const std::size_t half = size / 2;
    mur::Bytes file(data, data + half);
    if (file.size() < mur::league::kFileSize) {
        file.resize(mur::league::kFileSize, 0);
        file.back() = size > 0 ? data[size - 1] : 0;
    }
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static mur::fuzz::ReusedSession reused;
    mur::Session& session = reused.fresh();
    mur::build::MemoryFileSystem& fs = reused.fs();
    fs.put(session.leagueFilePaths[mur::ProLeague], paddedProFile(data, size));
    fs.put(session.leagueFilePaths[mur::FarmLeague], mur::Bytes(data + size / 2, data + size));
    mur::fuzz::QuietPrompt prompt;

    session.leagueFlag = mur::readLeagueFlag(session);
    mur::fuzz::require(mur::loadTeamDirectory(session, prompt));
    const auto teams = static_cast<int>(session.directory.count());
    for (int team = 0; team < teams; ++team) {
        mur::chooseTeam(session, prompt, team);
        mur::fuzz::require(session.roster.view.rows.size() == 25);
        mur::showOrganisation(session, mur::Farm);
        mur::fuzz::require(session.roster.view.rows.size() == 25);
        mur::showOrganisation(session, mur::Pro);
    }
    return 0;
}
