/*
 * Turns in-memory roster slots into league-file bytes and hands them to the slot-edit layer, which
 * checks and writes them under a move journal. Each store becomes an edit that pairs the slot's
 * onDisk bytes, the bytes last read or written, with the replacement, so that a change made by
 * another program is noticed. checkRosterSlots only checks, while storeRosterSlots writes and, on
 * success, copies the new contents and bytes into memory. The two guards refuse moves while a
 * league file has a case-only twin name or an earlier move's journal remains.
 */
#include "roster/RosterStore.h"

#include <algorithm>
#include <vector>

#include "league/PathText.h"
#include "league/UserPrompt.h"
#include "roster/MoveJournal.h"
#include "roster/MoveRecovery.h"
#include "roster/RosterSession.h"

namespace mur {
namespace {

// Ck and Sh, the last two of the eleven ratings.
constexpr std::size_t kCheckingRating = 9;
constexpr std::size_t kShootingRating = 10;

// Throws through at() when the team, organisation or slot is out of range.
RosterSlot& rosterSlot(RosterSession& session, int team, const SlotStore& store) {
    return session.roster.record(team, store.organisation)
        .slots.at(static_cast<std::size_t>(store.slot));
}

std::vector<SlotEdit> slotEdits(RosterSession& session, int team,
                                std::span<const SlotStore> stores) {
    const TeamEntry& entry = session.directory.entries.at(static_cast<std::size_t>(team));
    std::vector<SlotEdit> edits;
    // One edit is made per store and in the same order, which storeRosterSlots relies on to pair
    // stores[i] with edits[i].
    for (const SlotStore& store : stores) {
        edits.push_back({session.leagueFilePaths.at(index(store.organisation)), entry.leagueSlot,
                         static_cast<std::size_t>(store.slot),
                         rosterSlot(session, team, store).onDisk, rosterSlotBytes(store.contents)});
    }
    return edits;
}

std::filesystem::path moveJournalPath(const RosterSession& session) {
    return session.leagueFolder / kMoveJournalName;
}

}  // namespace

SlotBytes rosterSlotBytes(const RosterSlot& slot) {
    SlotBytes bytes;
    bytes.jersey = slot.jerseyNumber;
    bytes.code = slot.positionHand;
    std::string name = slot.playerName.bytes();
    // Longer names are cut to the field's size, and shorter ones are padded with NUL bytes.
    name.resize(bytes.name.size(), '\0');
    std::transform(name.begin(), name.end(), bytes.name.begin(),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    std::copy(slot.ratings.begin(), slot.ratings.end(), bytes.ratings.begin());
    // A goalie's Ck and Sh go back as the missing-rating byte, the value that decodeSlot reads as
    // 0.
    if (slot.position == Position::G) {
        bytes.ratings[kCheckingRating] = league::kMissingRating;
        bytes.ratings[kShootingRating] = league::kMissingRating;
    }
    bytes.ratings[league::kRatingCount] = slot.injStByte;
    return bytes;
}

StoreResult checkRosterSlots(RosterSession& session, int team, std::span<const SlotStore> stores) {
    return checkSlotEdits(session.fs, slotEdits(session, team, stores));
}

StoreResult storeRosterSlots(RosterSession& session, int team, std::span<const SlotStore> stores) {
    const std::vector<SlotEdit> edits = slotEdits(session, team, stores);
    StoreResult result = applySlotEdits(session.fs, edits, moveJournalPath(session));
    // Memory changes only after the files took the edits, and onDisk becomes the written bytes so
    // that the next move expects what the file now holds.
    if (result.ok()) {
        for (std::size_t i = 0; i < stores.size(); ++i) {
            RosterSlot& slot = rosterSlot(session, team, stores[i]);
            slot = stores[i].contents;
            slot.onDisk = edits[i].replacement;
        }
    }
    return result;
}

bool refusedForCaseTwins(RosterSession& session, UserPrompt& prompt) {
    const auto twins = leagueFileTwins(session.fs, session.leagueFolder);
    if (!twins) {
        return false;
    }
    prompt.detailedMessage(
        "Moves are refused: the league folder holds both " + utf8Text(twins->first.filename()) +
            " and " + utf8Text(twins->second.filename()) + ", whose names differ in case alone.",
        "Windows takes the two names for one file, but here a move would write the one and the "
        "next start might read the other. Remove the one that is not the league's, then open "
        "the league again.");
    return true;
}

bool undoUnfinishedMove(RosterSession& session, UserPrompt& prompt) {
    const auto journal = moveJournalPath(session);
    // A journal found by a program that only reads the league belongs to the one that writes
    // it, whose move may be under way. Nor is a move undone in a folder that holds a league
    // file twice.
    if (lostToAnother(session.lock, session.fs, prompt) || !session.lock.refusal().empty() ||
        leagueFileTwins(session.fs, session.leagueFolder)) {
        // Nothing is undone here; this only reports whether no journal is left, and a remaining
        // one makes the caller refuse the move.
        return isMissing(session.fs.status(journal));
    }
    const Recovery recovery = undoUnfinishedMove(session.fs, journal);
    if (!recovery.message.empty()) {
        prompt.message(recovery.message);
    }
    // The lock is looked at again after the answer, since the manager may have waited before
    // replying.
    if (recovery.outcome == Recovery::Outcome::Kept &&
        prompt.ask("Discard the journal of the unfinished move? The league files stay as they "
                   "are now, and moves can be made again.",
                   Answers::yesOrNo("Yes, discard the journal", "No, keep the journal")) &&
        !lostToAnother(session.lock, session.fs, prompt)) {
        if (const Result<void> discarded = discardUnfinishedMove(session.fs, journal); !discarded) {
            prompt.message("The journal of the unfinished move could not be discarded (" +
                           discarded.error() + ").");
        }
    }
    // True only when the journal is gone, whether it was undone, discarded or never there.
    return isMissing(session.fs.status(journal));
}

}  // namespace mur
