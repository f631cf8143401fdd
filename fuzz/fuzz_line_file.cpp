// A line file of any text through "Load Disk" and "Make line file" for the first team of a demo
// league: what is read is written again so that reading the written file gives back the game,
// or the write is refused and the manager is told why. The earlier file then stays as it was.
#include <string>

#include "FuzzSupport.h"
#include "league/FileNames.h"
#include "league/TeamDirectory.h"
#include "league/TextFields.h"
#include "lines/LineFile.h"
#include "lines/LineFileActions.h"
#include "session/Session.h"
#include "session/SessionActions.h"

namespace {

// QuietPrompt that remembers whether the manager was told or asked anything.
class TellingPrompt final : public mur::fuzz::QuietPrompt {
public:
    void message(const std::string&) override { told = true; }
    mur::Answer ask(const std::string& question, const mur::Answers& answers) override {
        told = true;
        return QuietPrompt::ask(question, answers);
    }
    bool told = false;
};

std::filesystem::path firstTeamLineFile(mur::Session& session) {
    const auto name = mur::lineFileName(session.directory.entries[0].teamName);
    mur::fuzz::require(name.has_value());
    return session.leagueFolder / mur::pathFromLeagueName(*name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static mur::fuzz::ReusedSession reused;
    static const bool demoPut = (reused.putDemoRosters(), true);
    mur::fuzz::require(demoPut);
    mur::Session& session = reused.fresh();
    mur::build::MemoryFileSystem& fs = reused.fs();
    mur::fuzz::QuietPrompt quiet;
    mur::fuzz::require(mur::loadTeamDirectory(session, quiet));
    mur::chooseTeam(session, quiet, 0);
    const std::filesystem::path path = firstTeamLineFile(session);
    fs.put(path, mur::Bytes(data, data + size));
    const auto before = fs.status(path);
    mur::fuzz::require(before.ok());

    mur::loadTeamLineFile(session, quiet);
    TellingPrompt prompt;
    mur::writeTeamLineFile(session, prompt);

    const auto after = fs.status(path);
    mur::fuzz::require(after.ok());
    if (*after == *before) {
        // Refused: said so, and the earlier file is untouched.
        mur::fuzz::require(prompt.told);
        mur::fuzz::require(*fs.find(path) == mur::Bytes(data, data + size));
        return 0;
    }
    const mur::Bytes& written = *fs.find(path);
    const auto reread = mur::parseLineFile(std::string(written.begin(), written.end()));
    mur::fuzz::require(reread.ok());
    mur::fuzz::require(*reread == session.game.saved);
    return 0;
}
