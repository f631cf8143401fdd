// typical_day FOLDER: a manager's day on the demo league in FOLDER, through the core alone, so
// that the Windows and the Linux build can be held to the same bytes. The manager of the first
// team sends his sixth pro player down to the farm and brings him back up, takes over the
// simulator's lines and writes the line file. Prints what the core said; fails when a step did
// not happen.

#include <algorithm>
#include <array>
#include <iostream>
#include <string>

#include "league/PathText.h"
#include "lines/LineFileActions.h"
#include "roster/RosterDisplay.h"
#include "roster/Transfer.h"
#include "session/Session.h"
#include "session/SessionActions.h"
#include "support/RecordingPrompt.h"

namespace {

constexpr int kTeam = 0;
constexpr int kMovedRow = 5;

bool fail(const std::string& why, const mur::test::RecordingPrompt& prompt) {
    std::cerr << "typical_day: " << why << "\n";
    for (const std::string& message : prompt.messages) {
        std::cerr << "  told: " << message << "\n";
    }
    return false;
}

// The manager's answer when a player's number is taken in the roster he joins: the lowest free.
int lowestFreeNumber(const mur::RosterRecord& joined) {
    return mur::jerseyNumbers(joined).firstOffered();
}

bool playDay(mur::Session& session, mur::test::RecordingPrompt& prompt) {
    if (!mur::openLeague(session, prompt)) {
        return fail("the league did not open", prompt);
    }
    mur::chooseTeam(session, prompt, kTeam);
    const mur::LeagueText moved =
        session.roster.record(kTeam, mur::Pro).slots[kMovedRow].playerName;
    prompt.answers = {true, true};
    prompt.picks = {lowestFreeNumber(session.roster.record(kTeam, mur::Farm))};
    mur::moveToFarm(session, prompt, kMovedRow);
    mur::showRoster(session, kTeam, mur::Farm);
    const auto& farm = session.roster.record(kTeam, mur::Farm).slots;
    const auto arrived = std::find_if(
        farm.begin(), farm.end(), [&moved](const auto& slot) { return slot.playerName == moved; });
    prompt.picks = {lowestFreeNumber(session.roster.record(kTeam, mur::Pro))};
    mur::moveToPro(session, prompt, static_cast<int>(arrived - farm.begin()));
    if (session.roster.moves.entries.size() != 2) {
        return fail("the move down and up was not made: " + session.status.text, prompt);
    }
    mur::showRoster(session, kTeam, mur::Pro);
    mur::takeOverSimulatorLines(session, prompt);
    mur::writeTeamLineFile(session, prompt);
    if (!session.status.text.starts_with("Wrote ")) {
        return fail("no line file was written: " + session.status.text, prompt);
    }
    std::cout << session.status.text << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: typical_day FOLDER\n";
        return 2;
    }
    mur::Session session(mur::pathFromUtf8(argv[1]));
    mur::test::RecordingPrompt prompt;
    return playDay(session, prompt) ? 0 : 1;
}
