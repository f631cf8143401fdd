#pragma once

#include <span>

#include "roster/LeagueFileStore.h"
#include "roster/RosterState.h"

namespace mur {

struct RosterSession;

class UserPrompt;

// The bytes that a roster slot is stored as: its number, its position and hand code, its 21 name
// bytes as they are, and its rating block, with 255 in Ck and Sh for a goalie.
SlotBytes rosterSlotBytes(const RosterSlot& slot);

// What a roster slot of the chosen team is to hold.
struct SlotStore {
    Organisation organisation;
    int slot;
    RosterSlot contents;
};

// Stores the slots into the team's records of the pro and farm league files as one change:
// all of them or none. When it is done, the roster records hold the new contents and their
// bytes as now on disk; otherwise nothing in memory changes.
StoreResult storeRosterSlots(RosterSession& session, int team, std::span<const SlotStore> stores);

// Checks, without writing, that storeRosterSlots could store into these slots now; the
// contents are not looked at.
StoreResult checkRosterSlots(RosterSession& session, int team, std::span<const SlotStore> stores);

// Tells the manager, when the league folder holds a league file or the move journal under two
// names that differ in case alone, that moves are refused until one of them is removed; true
// then. Meant for start-up and before each move.
bool refusedForCaseTwins(RosterSession& session, UserPrompt& prompt);

// Undoes a move that was left unfinished in the league files (see MoveRecovery) and tells the
// manager about it; when another program changed a slot of it since, asks him whether to
// discard its journal. Returns false while an unfinished move remains, which refuses moves.
// Meant for start-up as well as before each move and at each team choice. Nothing is undone by a
// program that does not write the league (see LeagueLock), nor in a folder that holds a league
// file twice (refusedForCaseTwins).
bool undoUnfinishedMove(RosterSession& session, UserPrompt& prompt);

}  // namespace mur
