/*
 * Reads one team's record from the pro or farm league file into the in-memory roster and the
 * team's coach fields. loadRoster reads the record's bytes and takes the coach rating and name
 * from fixed offsets. For each slot, slotBytes gathers the slot's scattered fields, and decodeSlot
 * turns them into the shown values while keeping the raw bytes in onDisk. A failed read clears the
 * roster except each slot's position.
 */
#include "roster/RosterLoad.h"

#include <algorithm>

#include "league/TextFields.h"
#include "league/UserPrompt.h"
#include "roster/RosterSession.h"
#include "roster/SlotFields.h"

namespace mur {

bool RosterSlot::occupied() const {
    return isFilledField(playerName);
}
bool RosterSlot::freeForMove() const {
    // Only the first byte counts, so an empty name is never free.
    return !playerName.empty() && playerName.bytes().front() == '\0';
}
// Returns the first occupied slot among the league's slots that wears the number; an empty slot is
// skipped even when its jersey byte matches.
std::optional<std::size_t> RosterRecord::slotWearing(std::uint8_t number) const {
    for (std::size_t i = 0; i < league::kRosterSlots; ++i) {
        if (slots[i].occupied() && slots[i].jerseyNumber == number) {
            return i;
        }
    }
    return std::nullopt;
}
int RosterSlot::ratingTotal() const {
    int total = 0;
    for (const std::uint8_t rating : ratings) {
        total += rating;
    }
    return total;
}

namespace {

// The roster shows a jersey byte above 99 by its first two digits, and that is the number the
// player then wears everywhere in the tool.
std::uint8_t shownJersey(std::uint8_t byte) {
    // For example, 123 becomes 12, while 99 and anything below it stay as they are.
    return byte > 99 ? static_cast<std::uint8_t>(byte / 10) : byte;
}

SlotBytes slotBytes(const std::uint8_t* record, std::size_t j) {
    SlotBytes bytes;
    const auto offsets = slotFieldOffsets(j);
    const auto fields = slotFieldBytes(bytes);
    for (std::size_t f = 0; f < kSlotFieldCount; ++f) {
        std::copy_n(record + offsets[f], fields[f].size(), fields[f].begin());
    }
    return bytes;
}

void decodeSlot(RosterSlot& slot, const SlotBytes& bytes, std::uint8_t leagueFlag) {
    // The raw bytes are kept so that a later store can check that the file still holds exactly
    // them.
    slot.onDisk = bytes;
    slot.playerName = LeagueText(std::string(bytes.name.begin(), bytes.name.end()));
    slot.jerseyNumber = shownJersey(bytes.jersey);
    slot.positionHand = bytes.code;
    // Only the code's low nibble selects the position; when it names none, the slot keeps the
    // position it already had.
    if (const auto position = positionOfCode(bytes.code % 16u)) {
        slot.position = position;
    }
    for (std::size_t r = 0; r < league::kRatingCount; ++r) {
        const std::uint8_t rating = bytes.ratings[r];
        slot.ratings[r] = rating == league::kMissingRating ? 0 : rating;
    }
    // The byte after the eleven ratings is the injury and condition byte, kept unchanged.
    slot.injStByte = bytes.ratings[league::kRatingCount];
    slot.conditionHidden = leagueFlag != 0;
}

void clearRoster(RosterRecord& record) {
    for (RosterSlot& slot : record.slots) {
        const std::optional<Position> position = slot.position;
        slot = RosterSlot{};
        slot.position = position;
    }
    record.loaded = false;
}

}  // namespace

void loadRoster(RosterSession& session, UserPrompt& prompt, int team, Organisation organisation) {
    TeamEntry& entry = session.directory.entries.at(static_cast<std::size_t>(team));
    RosterRecord& record = session.roster.record(team, organisation);
    const std::size_t org = index(organisation);
    const auto bytes = readFileRange(session.fs, session.leagueFilePaths[org],
                                     league::recordOffset(entry.leagueSlot), league::kRecordSize);
    // The record is left with loaded false, and the move code refuses any move for that team until
    // a load succeeds.
    if (!bytes) {
        clearRoster(record);
        entry.coachName[org] = LeagueText();
        entry.coachRating[org] = 0;
        prompt.message(bytes.error() + ". The " + (organisation == Pro ? "pro" : "farm") +
                       " roster of " + utf8FromLeagueText(entry.teamName) + " cannot be shown.");
        return;
    }
    const std::uint8_t* raw = bytes->data();
    entry.coachRating[org] = raw[league::kCoachRatingOffset];
    entry.coachName[org] = LeagueText(std::string_view(
        reinterpret_cast<const char*>(raw + league::kCoachNameOffset), league::kCoachNameSize));
    for (std::size_t j = 0; j < league::kRosterSlots; ++j) {
        decodeSlot(record.slots[j], slotBytes(raw, j), session.leagueFlag);
    }
    record.loaded = true;
}

}  // namespace mur
