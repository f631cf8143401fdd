#include "roster/RosterDisplay.h"

#include "league/TextFields.h"
#include "roster/RosterSession.h"

namespace mur {
namespace {

// The St column of a condition code (the injury byte's high nibble).
std::string conditionText(unsigned code) {
    if (code == 0) {
        return "0 ";
    }
    if (code <= 5) {
        return std::to_string(code) + "+";
    }
    const int below = 8 - static_cast<int>(code);
    return std::to_string((below < 0 ? -below : below) % 10) + "-";
}

// The Inj column of an injury value (the injury byte's low nibble): blank when fit.
std::string injuryText(unsigned injury) {
    return injury == 0 ? "  " : rightAligned(injury, 2);
}

std::string jerseyText(std::uint8_t number) {
    return rightAligned(number, 2);
}

}  // namespace

std::string formatRosterRow(const RosterSlot& slot, TotalColumn total) {
    if (!slot.occupied()) {
        return " ";
    }
    std::string row = jerseyText(slot.jerseyNumber) + " " + padPlayerName(slot.playerName) + " " +
                      conditionText(slot.condition()) + "  " + injuryText(slot.injury()) + " " +
                      slot.hand() + "  " + positionLetter(slot.position) + "   ";
    for (std::size_t r = 0; r < slot.ratings.size(); ++r) {
        row += std::to_string(slot.ratings[r]);
        if (r + 1 < slot.ratings.size()) {
            row += "  ";
        }
    }
    switch (total) {
        case TotalColumn::RosterList:
            return row + "  " + std::to_string(slot.ratingTotal());
        case TotalColumn::LockerRoom:
            return row + "   " + std::to_string(slot.ratingTotal());
        case TotalColumn::PutBack:
            break;
    }
    return row + rightAligned(slot.ratingTotal(), 4);
}

void showRoster(RosterSession& session, int team, Organisation organisation) {
    RosterView& view = session.roster.view;
    const RosterRecord& record = session.roster.record(team, organisation);
    view.rows.clear();
    int count = 0;
    for (std::size_t i = 0; i < league::kRosterSlots; ++i) {
        view.rows.push_back(formatRosterRow(record.slots[i]));
        count += record.slots[i].occupied() ? 1 : 0;
    }
    view.playerCount = std::to_string(count);
    const TeamEntry& entry = session.directory.entries.at(static_cast<std::size_t>(team));
    view.coach = textBeforeNul(entry.coachName[index(organisation)]);
    view.coachRating = std::to_string(entry.coachRating[index(organisation)]);
    view.markedRow = -1;
}

void markRosterRow(RosterSession& session, int row) {
    RosterView& view = session.roster.view;
    view.markedRow = row >= 0 && static_cast<std::size_t>(row) < view.rows.size() ? row : -1;
}

void showOrganisation(RosterSession& session, Organisation organisation) {
    RosterView& view = session.roster.view;
    view.shownOrganisation = organisation;
    if (session.chosenTeam >= 0) {
        showRoster(session, session.chosenTeam, organisation);
    }
    view.toFarmEnabled = organisation == Pro;
    view.toProEnabled = organisation == Farm;
}

}  // namespace mur
