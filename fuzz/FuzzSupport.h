#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "demo/DemoLeague.h"
#include "doubles/MemoryFileSystem.h"
#include "league/UserPrompt.h"
#include "session/Session.h"

namespace mur::fuzz {

// Says No to every Yes/No question, goes ahead at a warning and picks the first free number.
class QuietPrompt : public UserPrompt {
public:
    void message(const std::string&) override {}
    Answer ask(const std::string&, const Answers& answers) override {
        return answers.buttons != Answers::Buttons::YesNo;
    }
    int pickJerseyNumber(const std::string&, const JerseyNumbers& numbers) override {
        return numbers.firstFree(0);
    }
};

// One session over files in memory, kept for the whole run. Building a Session makes a record
// for every slot of all 57 possible teams, thousands of allocations that under AddressSanitizer
// take milliseconds, far longer than reading an input. So one session is built as new once, and
// each input starts from a copy of it: the assignment, member by member as the compiler makes
// it, puts back every field there is or will be, and reuses the memory that the strings and
// lists of the last input already hold.
class ReusedSession {
public:
    ReusedSession() : asNew_("league", fs_), session_(asNew_) {}
    ReusedSession(const ReusedSession&) = delete;
    ReusedSession& operator=(const ReusedSession&) = delete;

    mur::build::MemoryFileSystem& fs() { return fs_; }

    // Puts the demo league's pro and farm files where the session reads them, for the targets
    // that take the rest of the league from their input.
    void putDemoRosters() {
        const mur::build::LeagueFileSet demo = mur::build::buildDemoLeague(1);
        fs_.put(asNew_.leagueFilePaths[ProLeague], demo[ProLeague]);
        fs_.put(asNew_.leagueFilePaths[FarmLeague], demo[FarmLeague]);
    }

    Session& fresh() {
        session_ = asNew_;
        return session_;
    }

private:
    mur::build::MemoryFileSystem fs_;
    const Session asNew_;
    Session session_;
};

// Stops the fuzzer on a broken promise, whatever the build type.
inline void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace mur::fuzz
