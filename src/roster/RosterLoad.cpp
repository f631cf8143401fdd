#include "roster/RosterLoad.h"

#include <algorithm>

#include "league/Session.h"
#include "league/TextFields.h"
#include "league/UserPrompt.h"
#include "lines/LockerRoom.h"
#include "roster/RosterDisplay.h"
#include "roster/RosterStore.h"

namespace mur {

bool RosterSlot::occupied() const {
    return isFilledField(playerName);
}
bool RosterSlot::freeForMove() const {
    return !playerName.empty() && playerName.front() == '\0';
}

std::string conditionText(unsigned code, std::uint8_t leagueFlag) {
    if (leagueFlag != 0 || code == 0) {
        return "0 ";
    }
    if (code <= 5) {
        return std::to_string(code) + "+";
    }
    const int below = 8 - static_cast<int>(code);
    return std::to_string((below < 0 ? -below : below) % 10) + "-";
}

std::string injuryText(unsigned injury) {
    return injury == 0 ? "  " : rightAligned(injury, 2);
}

namespace {

const char* const kPositionLetters[] = {"C", "L", "R", "D", "G"};

std::string jerseyText(std::uint8_t jersey) {
    // A number above 99 keeps its first two digits.
    return rightAligned(jersey, 2).substr(0, 2);
}

SlotBytes slotBytes(const std::uint8_t* record, std::size_t j) {
    SlotBytes bytes;
    std::copy_n(record + league::playerNameOffset(j), bytes.name.size(), bytes.name.begin());
    bytes.jersey = record[league::kJerseyOffset + j];
    bytes.code = record[league::kPositionHandOffset + j];
    std::copy_n(record + league::ratingOffset(j, 0), bytes.ratings.size(), bytes.ratings.begin());
    return bytes;
}

void decodeSlot(RosterSlot& slot, const SlotBytes& bytes, std::uint8_t leagueFlag) {
    slot.onDisk = bytes;
    slot.numberText = jerseyText(bytes.jersey);
    slot.values[kCodeRow] = bytes.code;
    slot.handLetter = bytes.code < 10 ? "R" : "L";
    if (bytes.code % 16 < 5) {
        slot.positionLetter = kPositionLetters[bytes.code % 16];
    }
    slot.playerName.assign(bytes.name.begin(), bytes.name.end());
    for (std::size_t r = 0; r < league::kRatingCount; ++r) {
        const std::uint8_t rating = bytes.ratings[r];
        slot.values[kRatingRowFirst + r] = rating == league::kMissingRating ? 0 : rating;
    }
    const std::uint8_t injSt = bytes.ratings[league::kRatingCount];
    slot.values[kInjStRow] = injSt;
    slot.injText = injuryText(injSt % 16u);
    slot.stText = conditionText(injSt / 16u, leagueFlag);
}

void clearRoster(RosterRecord& record) {
    for (RosterSlot& slot : record.slots) {
        const std::string letter = slot.positionLetter;
        slot = RosterSlot{};
        slot.positionLetter = letter;
    }
    record.loaded = false;
}

}  // namespace

void loadRoster(Session& session, UserPrompt& prompt, int organisation, int team) {
    TeamEntry& entry = session.directory.entries.at(static_cast<std::size_t>(team));
    RosterRecord& record = session.roster.record(team, organisation);
    const auto org = static_cast<std::size_t>(organisation);
    const auto bytes = readFileRange(session.fs, session.leagueFilePaths[org],
                                     league::recordOffset(entry.leagueSlot), league::kRecordSize);
    if (!bytes) {
        clearRoster(record);
        entry.coachName[org].clear();
        entry.coachRating[org] = 0;
        prompt.message(bytes.error() + ". The " + (organisation == Pro ? "pro" : "farm") +
                       " roster of " + entry.teamName + " cannot be shown.");
        return;
    }
    const std::uint8_t* raw = bytes->data();
    entry.coachRating[org] = raw[league::kCoachRatingOffset];
    entry.coachName[org].assign(reinterpret_cast<const char*>(raw + league::kCoachNameOffset),
                                league::kCoachNameSize);
    for (std::size_t j = 0; j < league::kRosterSlots; ++j) {
        decodeSlot(record.slots[j], slotBytes(raw, j), session.leagueFlag);
    }
    record.loaded = true;
}

void chooseTeam(Session& session, UserPrompt& prompt, int row) {
    if (!session.directory.isTeam(row)) {
        return;
    }
    session.chosenTeam = row;
    undoUnfinishedMove(session, prompt);
    clearGame(session);
    loadRoster(session, prompt, Pro, row);
    loadRoster(session, prompt, Farm, row);
    showRoster(session, session.roster.view.shownOrganisation, row);
}

}  // namespace mur
