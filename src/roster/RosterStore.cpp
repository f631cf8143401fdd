#include "roster/RosterStore.h"

#include <algorithm>
#include <vector>

#include "league/Session.h"
#include "league/TextFields.h"
#include "league/UserPrompt.h"
#include "roster/MoveJournal.h"
#include "roster/MoveRecovery.h"

namespace mur {
namespace {

// Ck and Sh, the last two of the eleven ratings.
constexpr std::size_t kCheckingRating = 9;
constexpr std::size_t kShootingRating = 10;

std::uint8_t asByte(long long value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0LL, 255LL));
}

RosterSlot& rosterSlot(Session& session, int team, const SlotStore& store) {
    return session.roster.record(team, store.organisation)
        .slots.at(static_cast<std::size_t>(store.slot));
}

std::vector<SlotEdit> slotEdits(Session& session, int team, std::span<const SlotStore> stores) {
    const TeamEntry& entry = session.directory.entries.at(static_cast<std::size_t>(team));
    std::vector<SlotEdit> edits;
    for (const SlotStore& store : stores) {
        edits.push_back({session.leagueFilePaths.at(static_cast<std::size_t>(store.organisation)),
                         entry.leagueSlot, static_cast<std::size_t>(store.slot),
                         rosterSlot(session, team, store).onDisk, rosterSlotBytes(store.contents)});
    }
    return edits;
}

std::filesystem::path moveJournalPath(const Session& session) {
    return session.leagueFolder / kMoveJournalName;
}

}  // namespace

SlotBytes rosterSlotBytes(const RosterSlot& slot) {
    SlotBytes bytes;
    bytes.jersey = asByte(numberValue(slot.numberText));
    bytes.code = asByte(slot.values[kCodeRow]);
    std::string name = slot.playerName;
    name.resize(bytes.name.size(), '\0');
    std::transform(name.begin(), name.end(), bytes.name.begin(),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    for (std::size_t r = 0; r < league::kRatingCount; ++r) {
        bytes.ratings[r] = asByte(slot.values[kRatingRowFirst + r]);
    }
    if (slot.positionLetter == "G") {
        bytes.ratings[kCheckingRating] = league::kMissingRating;
        bytes.ratings[kShootingRating] = league::kMissingRating;
    }
    bytes.ratings[league::kRatingCount] = asByte(slot.values[kInjStRow]);
    return bytes;
}

StoreResult checkRosterSlots(Session& session, int team, std::span<const SlotStore> stores) {
    return checkSlotEdits(session.fs, slotEdits(session, team, stores));
}

StoreResult storeRosterSlots(Session& session, int team, std::span<const SlotStore> stores) {
    const std::vector<SlotEdit> edits = slotEdits(session, team, stores);
    StoreResult result = applySlotEdits(session.fs, edits, moveJournalPath(session));
    if (result.ok()) {
        for (std::size_t i = 0; i < stores.size(); ++i) {
            RosterSlot& slot = rosterSlot(session, team, stores[i]);
            slot = stores[i].contents;
            slot.onDisk = edits[i].replacement;
        }
    }
    return result;
}

bool undoUnfinishedMove(Session& session, UserPrompt& prompt) {
    const auto journal = moveJournalPath(session);
    // A journal found by a program that only reads the league belongs to the one that writes
    // it, whose move may be under way.
    if (!session.lock.refusal().empty()) {
        return !session.fs.exists(journal);
    }
    const Recovery recovery = undoUnfinishedMove(session.fs, journal);
    if (!recovery.message.empty()) {
        prompt.message(recovery.message);
    }
    if (recovery.outcome == Recovery::Outcome::Kept &&
        prompt.question("Discard the journal of the unfinished move? The league files stay as "
                        "they are now, and moves can be made again.")) {
        if (const Result<void> discarded = discardUnfinishedMove(session.fs, journal); !discarded) {
            prompt.message("The journal of the unfinished move could not be discarded (" +
                           discarded.error() + ").");
        }
    }
    return !session.fs.exists(journal);
}

void openLeagueForWriting(Session& session, UserPrompt& prompt) {
    session.lock = LeagueLock::take(session.leagueFolder);
    if (!refusedAsReader(session.lock, prompt)) {
        undoUnfinishedMove(session, prompt);
    }
}

}  // namespace mur
