// The simulator lines file from any bytes: its first record parsed on its own, then the whole
// input as mur4.mur of a demo league through "Load VKS2" for the team in record 0, so that
// short files and the game rebuilt from the record are reached too.
#include <algorithm>
#include <array>

#include "FuzzSupport.h"
#include "league/TeamDirectory.h"
#include "lines/LineFileActions.h"
#include "lines/SimulatorLines.h"
#include "roster/RosterLoad.h"
#include "session/Session.h"
#include "session/SessionActions.h"

namespace {

void parseFirstRecord(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, mur::simlines::kStartingGoalieOffset + 1> record{};
    std::copy_n(data, std::min(size, record.size()), record.begin());
    const auto parsed = mur::parseSimulatorRecord(record, "mur4.mur");
    if (parsed) {
        mur::fuzz::require(parsed->players.size() == mur::kGameEntries);
    }
}

void loadThroughClick(const std::uint8_t* data, std::size_t size) {
    static mur::fuzz::ReusedSession reused;
    static const bool demoPut = (reused.putDemoRosters(), true);
    mur::fuzz::require(demoPut);
    mur::Session& session = reused.fresh();
    mur::build::MemoryFileSystem& fs = reused.fs();
    fs.put(session.leagueFilePaths[mur::SimulatorLines], mur::Bytes(data, data + size));
    mur::fuzz::QuietPrompt prompt;
    mur::fuzz::require(mur::loadTeamDirectory(session, prompt));
    mur::fuzz::require(session.directory.entries[0].leagueSlot == 0);
    mur::chooseTeam(session, prompt, 0);
    mur::takeOverSimulatorLines(session, prompt);
    mur::fuzz::require(session.roster.view.rows.size() == 25);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    parseFirstRecord(data, size);
    loadThroughClick(data, size);
    return 0;
}
