/*
 * Drives Northfield's pro and farm transfers; open must run first, because click and slot use the
 * session it makes.
 */
#include "support/TransferFixture.h"

#include <gtest/gtest.h>

#include "league/TeamDirectory.h"
#include "session/SessionActions.h"

namespace mur::test {

void NorthfieldTransfer::open() {
    league->writeFiles();
    session = std::make_unique<Session>(league->folder.path(), *fs);
    // ASSERT_TRUE returns only from open, which skips chooseTeam; the calling test goes on.
    ASSERT_TRUE(loadTeamDirectory(*session, prompt));
    chooseTeam(*session, prompt, kTeam);
    // Clears the messages from loading and choosing, so a test sees only those its own clicks
    // cause.
    prompt.messages.clear();
}

void NorthfieldTransfer::click(TransferKind kind, int row, bool yes) {
    // The answer is queued before the move, so that the move's question takes it.
    prompt.answers.push_back(yes);
    (kind == TransferKind::SendDown ? moveToFarm : moveToPro)(*session, prompt, row);
}

const RosterSlot& NorthfieldTransfer::slot(Organisation organisation, int i) const {
    // at() throws for an index outside the record's slots.
    return session->roster.record(kTeam, organisation).slots.at(static_cast<std::size_t>(i));
}

}  // namespace mur::test
