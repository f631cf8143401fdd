#pragma once

#include <string>
#include <string_view>

#include "roster/RosterState.h"

namespace mur {

struct Session;

// The header above the roster and locker room lists.
inline constexpr std::string_view kRosterHeader =
    " # player's name         St Inj H  Ps  Ag Qk Pw Fa In Pn Sk Pa PC Ck Sh Ttl ";

// A name field cut at its first NUL and filled with blanks back to the field's width; a field
// without NUL comes back unchanged.
std::string padPlayerName(std::string_view name);

// The sum of the slot's eleven ratings.
int ratingTotal(const RosterSlot& slot);

// The row of a player slot up to and including its Sh rating; the lists differ only in what
// follows it.
std::string playerColumns(const RosterSlot& slot);

// The roster list's row of an occupied slot: the columns, two blanks and the total.
std::string formatRosterRow(const RosterSlot& slot);

// Refills the roster list, player count, coach and coach rating from one organisation.
void showRoster(Session& session, int organisation, int team);

// The manager marks row `row` of the roster list (-1 for none).
void markRosterRow(Session& session, int row);

// The "Pro" (0) or "Farm" (1) option button: lists that organisation of the chosen team, if
// any, and enables the one transfer button that fits it.
void orgClick(Session& session, int organisation);

}  // namespace mur
