#include "roster/RosterDisplay.h"

#include "league/Session.h"
#include "league/TextFields.h"

namespace mur {

std::string padPlayerName(std::string_view name) {
    const auto nul = name.find('\0');
    if (nul == std::string_view::npos) {
        return std::string(name);
    }
    return std::string(name.substr(0, nul)) + std::string(name.size() - nul, ' ');
}

int ratingTotal(const RosterSlot& slot) {
    int total = 0;
    for (std::size_t row = kRatingRowFirst; row <= kRatingRowLast; ++row) {
        total += slot.values[row];
    }
    return total;
}

std::string playerColumns(const RosterSlot& slot) {
    std::string row = slot.numberText + " " + padPlayerName(slot.playerName) + " " + slot.stText +
                      "  " + slot.injText + " " + slot.handLetter + "  " + slot.positionLetter +
                      "   ";
    for (std::size_t r = kRatingRowFirst; r <= kRatingRowLast; ++r) {
        row += std::to_string(slot.values[r]);
        if (r < kRatingRowLast) {
            row += "  ";
        }
    }
    return row;
}

std::string formatRosterRow(const RosterSlot& slot) {
    return playerColumns(slot) + "  " + std::to_string(ratingTotal(slot));
}

void showRoster(Session& session, int organisation, int team) {
    RosterView& view = session.roster.view;
    const RosterRecord& record = session.roster.record(team, organisation);
    view.rows.clear();
    int count = 0;
    for (std::size_t i = 0; i < league::kRosterSlots; ++i) {
        const RosterSlot& slot = record.slots[i];
        if (slot.occupied()) {
            view.rows.push_back(formatRosterRow(slot));
            ++count;
        } else {
            view.rows.emplace_back(" ");
        }
    }
    view.playerCount = std::to_string(count);
    const TeamEntry& entry = session.directory.entries.at(static_cast<std::size_t>(team));
    const auto org = static_cast<std::size_t>(organisation);
    view.coach = textBeforeNul(entry.coachName[org]);
    view.coachRating = std::to_string(entry.coachRating[org]);
    view.markedRow = -1;
}

void markRosterRow(Session& session, int row) {
    RosterView& view = session.roster.view;
    view.markedRow = row >= 0 && static_cast<std::size_t>(row) < view.rows.size() ? row : -1;
}

void orgClick(Session& session, int organisation) {
    RosterView& view = session.roster.view;
    view.shownOrganisation = organisation;
    if (session.chosenTeam >= 0) {
        showRoster(session, organisation, session.chosenTeam);
    }
    view.toFarmEnabled = organisation == Pro;
    view.toProEnabled = organisation == Farm;
}

}  // namespace mur
