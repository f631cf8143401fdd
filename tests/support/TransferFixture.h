#pragma once

#include <memory>

#include "roster/RosterState.h"
#include "roster/Transfer.h"
#include "session/Session.h"
#include "support/FaultyFileSystem.h"
#include "support/LeagueFixture.h"
#include "support/RecordingPrompt.h"

namespace mur::test {

// Northfield, the small league's team with a pro and a farm roster, chosen in a session that
// reads and writes through a file system whose operations a test can make fail.
struct NorthfieldTransfer {
    static constexpr int kTeam = 0;  // directory row and league slot of Northfield

    // Writes the league's files, opens a session on them and chooses Northfield.
    void open();
    // Presses To farm or To pro with roster row `row` marked and answers "Are you sure?".
    void click(TransferKind kind, int row, bool yes = true);
    const RosterSlot& slot(Organisation organisation, int i) const;

    std::unique_ptr<SmallLeague> league = std::make_unique<SmallLeague>();
    std::unique_ptr<FaultyFileSystem> fs = std::make_unique<FaultyFileSystem>();
    std::unique_ptr<Session> session;
    RecordingPrompt prompt;
};

}  // namespace mur::test
