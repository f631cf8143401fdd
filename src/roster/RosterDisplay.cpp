/*
 * Turns roster slots into list rows and into the words a screen reader says, and fills a session's
 * roster view with them. showRoster builds every row through listRow, which picks the row from the
 * slot's pro row look: a dressed player shows as a blank row, a put-back one with its total
 * right-aligned. setProRowLook stores one look and redraws just that row, but only while the
 * chosen team's pro roster is the list shown. showOrganisation records the shown organisation
 * before it refills the list, because listsChosenPro reads it afterwards.
 */
#include "roster/RosterDisplay.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "league/TextFields.h"
#include "roster/RosterSession.h"

namespace mur {
namespace {

// The St column of a condition code (the injury byte's high nibble).
std::string conditionText(unsigned code) {
    if (code == 0) {
        return "0 ";
    }
    // Codes 1 to 5 read as that digit with a plus, so code 3 gives "3+".
    if (code <= 5) {
        return std::to_string(code) + "+";
    }
    // Higher codes count their distance from 8, with the sign dropped: code 6 gives "2-", code 8
    // "0-", code 9 "1-" and code 15 "7-".
    const int below = 8 - static_cast<int>(code);
    return std::to_string((below < 0 ? -below : below) % 10) + "-";
}

// The Inj column of an injury value (the injury byte's low nibble): blank when fit.
std::string injuryText(unsigned injury) {
    // Two blanks keep the Inj column as wide as a two-digit injury, so the rest of the row stays
    // aligned.
    return injury == 0 ? "  " : rightAligned(injury, 2);
}

std::string jerseyText(std::uint8_t number) {
    return rightAligned(number, 2);
}

// The St column read out: "2+" is "condition 2 plus", "1-" "condition 1 minus".
std::string conditionWords(unsigned code) {
    // conditionText always returns two characters, so shown[1] exists; for code 0 it is a blank
    // and the words are just "condition 0".
    const std::string shown = conditionText(code);
    const char sign = shown[1];
    return "condition " + shown.substr(0, 1) +
           (sign == '+'   ? " plus"
            : sign == '-' ? " minus"
                          : "");
}

std::string injuryWords(unsigned injury) {
    return injury == 0 ? "fit" : "injured (injury " + std::to_string(injury) + ")";
}

// The number and the name as a screen reader says them: no padding, nothing after a NUL.
std::string numberAndName(const RosterSlot& slot) {
    return std::to_string(slot.jerseyNumber) + " " +
           utf8FromLeagueText(trimmed(textBeforeNul(slot.playerName)));
}

std::string ratingWords(const RosterSlot& slot) {
    constexpr std::array<std::string_view, league::kRatingCount> kNames = {
        "Ag", "Qk", "Pw", "Fa", "In", "Pn", "Sk", "Pa", "PC", "Ck", "Sh"};
    std::string words;
    // Indexing kNames by r assumes the slot has no more than kRatingCount ratings.
    for (std::size_t r = 0; r < slot.ratings.size(); ++r) {
        words += std::string(kNames[r]) + " " + std::to_string(slot.ratings[r]) + ", ";
    }
    return words + "total " + std::to_string(slot.ratingTotal());
}

// What a roster row holds after the name, all of it ASCII: St, Inj, hand, position, the
// ratings and the total.
std::string rowAfterName(const RosterSlot& slot, TotalColumn total) {
    std::string row = conditionText(slot.condition()) + "  " + injuryText(slot.injury()) + " " +
                      slot.hand() + "  " + positionLetter(slot.position) + "   ";
    // The ratings are separated by two blanks, with none after the last, so the switch below
    // decides the gap before the total.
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

}  // namespace

LeagueText formatRosterRow(const RosterSlot& slot, TotalColumn total) {
    // An empty slot becomes the row of a single blank, with none of the columns.
    if (!slot.occupied()) {
        return LeagueText(" ");
    }
    return LeagueText(jerseyText(slot.jerseyNumber) + " ") + padPlayerName(slot.playerName) +
           LeagueText(" " + rowAfterName(slot, total));
}

RowMeaning rowMeaning(const RosterSlot& slot) {
    if (!slot.occupied()) {
        return emptySlotMeaning();
    }
    const std::string hand = slot.hand() == 'R' ? "right-handed" : "left-handed";
    return {numberAndName(slot) + ", " + std::string(positionWords(slot.position)) + ", " + hand +
                ", " + conditionWords(slot.condition()) + ", " + injuryWords(slot.injury()),
            ratingWords(slot), slot.injury() > 0};
}

RowMeaning emptySlotMeaning() {
    return {"empty slot", "", false};
}

RowMeaning dressedMeaning(const RosterSlot& slot) {
    return {numberAndName(slot) + ", dressed", "", false};
}

namespace {

bool isRosterSlot(std::size_t slot) {
    return slot < league::kRosterSlots;
}

// The row and meaning of a slot in the roster list.
std::pair<LeagueText, RowMeaning> listRow(const RosterSlot& slot, ProRowLook look) {
    if (!slot.occupied()) {
        return {formatRosterRow(slot), emptySlotMeaning()};
    }
    // A dressed player keeps a blank row in the list, but his meaning still gives his number and
    // name.
    switch (look) {
        case ProRowLook::Dressed:
            return {LeagueText(" "), dressedMeaning(slot)};
        case ProRowLook::PutBack:
            return {formatRosterRow(slot, TotalColumn::PutBack), rowMeaning(slot)};
        case ProRowLook::Listed:
            break;
    }
    return {formatRosterRow(slot), rowMeaning(slot)};
}

bool listsChosenPro(const RosterSession& session) {
    return session.directory.isTeam(session.chosenTeam) &&
           session.roster.view.shownOrganisation == Pro &&
           session.roster.view.rows.size() == league::kRosterSlots;
}

void drawProRow(RosterSession& session, std::size_t slot) {
    RosterView& view = session.roster.view;
    std::tie(view.rows[slot], view.meanings[slot]) =
        listRow(session.roster.record(session.chosenTeam, Pro).slots[slot],
                session.roster.proRowLooks[slot]);
}

}  // namespace

void showRoster(RosterSession& session, int team, Organisation organisation) {
    RosterView& view = session.roster.view;
    const RosterRecord& record = session.roster.record(team, organisation);
    ProRowLooks& looks = session.roster.proRowLooks;
    const bool chosenPro = team == session.chosenTeam && organisation == Pro;
    // Listing the chosen team's pro roster again turns put-back looks back into plain listed ones,
    // so the put-back total column lasts only until the next full redraw.
    if (chosenPro) {
        std::replace(looks.begin(), looks.end(), ProRowLook::PutBack, ProRowLook::Listed);
    }
    view.rows.clear();
    view.meanings.clear();
    int count = 0;
    for (std::size_t i = 0; i < league::kRosterSlots; ++i) {
        auto [row, meaning] = listRow(record.slots[i], chosenPro ? looks[i] : ProRowLook::Listed);
        view.rows.push_back(std::move(row));
        view.meanings.push_back(std::move(meaning));
        count += record.slots[i].occupied() ? 1 : 0;
    }
    view.playerCount = std::to_string(count);
    // at() throws when team is not an index into the directory's entries.
    const TeamEntry& entry = session.directory.entries.at(static_cast<std::size_t>(team));
    view.coach = textBeforeNul(entry.coachName[index(organisation)]);
    view.coachRating = std::to_string(entry.coachRating[index(organisation)]);
    view.unmark();
}

void setProRowLook(RosterSession& session, std::size_t slot, ProRowLook look) {
    if (!isRosterSlot(slot)) {
        return;
    }
    session.roster.proRowLooks[slot] = look;
    // The redraw writes view.rows[slot] in place, so it only happens while that list is shown with
    // one row for each roster slot; otherwise only the look is stored.
    if (listsChosenPro(session)) {
        drawProRow(session, slot);
    }
}

void setProRowLooks(RosterSession& session, const ProRowLooks& looks) {
    for (std::size_t slot = 0; slot < looks.size(); ++slot) {
        setProRowLook(session, slot, looks[slot]);
    }
}

bool proRowShowsPlayer(const RosterSession& session, int row) {
    const auto slot = static_cast<std::size_t>(row);
    // The short-circuit keeps a negative row from reaching the slot lookup; a dressed player's row
    // counts as showing nobody.
    return row >= 0 && isRosterSlot(slot) && session.directory.isTeam(session.chosenTeam) &&
           session.roster.record(session.chosenTeam, Pro).slots[slot].occupied() &&
           session.roster.proRowLooks[slot] != ProRowLook::Dressed;
}

void markRosterRow(RosterSession& session, int row) {
    markRosterRows(session, row < 0 ? std::vector<int>{} : std::vector<int>{row});
}

void markRosterRows(RosterSession& session, const std::vector<int>& rows) {
    RosterView& view = session.roster.view;
    view.unmark();
    for (const int row : rows) {
        // Rows outside the list are dropped and duplicates stay. Example: rows {5, 2, 99} on a
        // 40-row list give markedRows {2, 5} and markedRow 2; no valid rows give -1.
        if (row >= 0 && static_cast<std::size_t>(row) < view.rows.size()) {
            view.markedRows.push_back(row);
        }
    }
    std::sort(view.markedRows.begin(), view.markedRows.end());
    view.markedRow = view.markedRows.empty() ? -1 : view.markedRows.front();
}

void showOrganisation(RosterSession& session, Organisation organisation) {
    RosterView& view = session.roster.view;
    view.shownOrganisation = organisation;
    // With no chosen team (-1) the list keeps its rows, but the transfer buttons still follow the
    // organisation.
    if (session.chosenTeam >= 0) {
        showRoster(session, session.chosenTeam, organisation);
    }
    view.toFarmEnabled = organisation == Pro;
    view.toProEnabled = organisation == Farm;
}

}  // namespace mur
