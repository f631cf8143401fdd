#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "roster/RosterState.h"

namespace mur {

struct RosterSession;

// The header above the roster and locker room lists.
inline constexpr std::string_view kRosterHeader =
    " # player's name         St Inj H  Ps  Ag Qk Pw Fa In Pn Sk Pa PC Ck Sh Ttl ";

// How a list ends a player's row after the Sh rating: the roster list puts two blanks and the
// total, the locker room three blanks and the total, and a roster row that a scratch puts back
// the total right-aligned in four columns.
enum class TotalColumn { RosterList, LockerRoom, PutBack };

// The one place where a roster slot becomes a list row: number, name, St, Inj, hand, position,
// the eleven ratings and the total, as the header shows them; a rating of two digits shifts the
// rest of its row. A slot without a player is the row of one blank.
std::string formatRosterRow(const RosterSlot& slot, TotalColumn total = TotalColumn::RosterList);

// Refills the roster list, player count, coach and coach rating from one organisation of a team,
// and unmarks the list.
void showRoster(RosterSession& session, int team, Organisation organisation);

// The manager marks row `row` of the roster list (-1 for none).
void markRosterRow(RosterSession& session, int row);

// The "Pro" or "Farm" option button: lists that organisation of the chosen team, if any, and
// enables the one transfer button that fits it.
void showOrganisation(RosterSession& session, Organisation organisation);

}  // namespace mur
