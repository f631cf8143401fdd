#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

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
// take milliseconds, far longer than reading an input. So each input starts from the same
// session put back as new: every field an input can change is reset, and of the records only
// those of the teams the last input listed, the only ones a team choice reads into.
class ReusedSession {
public:
    ReusedSession() : session_("league", fs_) {}
    ReusedSession(const ReusedSession&) = delete;
    ReusedSession& operator=(const ReusedSession&) = delete;

    mur::build::MemoryFileSystem& fs() { return fs_; }

    Session& fresh() {
        const std::size_t listed = session_.directory.count();
        for (std::size_t team = 0; team < listed; ++team) {
            session_.roster.records[team] = {};
        }
        session_.leagueFlag = 0;
        session_.directory = {};
        session_.chosenTeam = -1;
        session_.roster.moves = {};
        session_.roster.view = {};
        session_.game = {};
        session_.stats = {};
        return session_;
    }

private:
    mur::build::MemoryFileSystem fs_;
    Session session_;
};

// Stops the fuzzer on a broken promise, whatever the build type.
inline void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace mur::fuzz
