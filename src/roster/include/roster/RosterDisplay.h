#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "roster/RosterState.h"

namespace mur {

struct RosterSession;

// The header above the roster and locker room lists.
inline constexpr std::string_view kRosterHeader =
    " # player's name         St Inj H  Ps  Ag Qk Pw Fa In Pn Sk Pa PC Ck Sh Ttl ";

// The header's columns in words, one line each, as far as the league files define them.
inline constexpr std::string_view kRosterColumnsExplained =
    "#: jersey\n"
    "player's name: as the league file holds it\n"
    "St: condition: 0, 1+ to 5+ or 0- to 7- as the league file holds it "
    "(0 for everyone while the league's start-up flag is set)\n"
    "Inj: injury (blank when fit; an injured player cannot be dressed)\n"
    "H: hand (R right, L left)\n"
    "Ps: position (C centre, L left wing, R right wing, D defenceman, G goalie)\n"
    "Ag Qk Pw Fa In Pn Sk Pa PC Ck Sh: the simulator's eleven ratings, 0 to 9 "
    "(a goalie has none in Ck and Sh and shows 0)\n"
    "Ttl: their total";

// How a list ends a player's row after the Sh rating: the roster list puts two blanks and the
// total, the locker room three blanks and the total, and a roster row that a scratch puts back
// the total right-aligned in four columns.
enum class TotalColumn { RosterList, LockerRoom, PutBack };

// The one place where a roster slot becomes a list row: number, name, St, Inj, hand, position,
// the eleven ratings and the total, as the header shows them; a rating of two digits shifts the
// rest of its row. A slot without a player is the row of one blank.
LeagueText formatRosterRow(const RosterSlot& slot, TotalColumn total = TotalColumn::RosterList);

// What a screen reader says for the row of `slot`: the number, the name, the position, the
// hand, the condition and the injury in words ("23 Folke Åssjö, left wing, left-handed,
// condition 1 minus, injured (injury 6)"), the ratings and the total apart; "empty slot" for a
// slot without a player.
RowMeaning rowMeaning(const RosterSlot& slot);

// A list row of one blank where no player is.
RowMeaning emptySlotMeaning();

// The roster list's row of a dressed player, blank there: his number and name and that he is
// dressed.
RowMeaning dressedMeaning(const RosterSlot& slot);

// Refills the roster list, player count, coach and coach rating from one organisation of a team,
// and unmarks the list. The chosen team's pro roster shows the rows of dressed players blank;
// rows that a scratch put back are listed like the others again.
void showRoster(RosterSession& session, int team, Organisation organisation);

// Gives slot `slot` of the chosen team's pro roster the look `look` and redraws its row while
// the list shows the pro roster; a slot without a player always shows the row of one blank.
void setProRowLook(RosterSession& session, std::size_t slot, ProRowLook look);
// The same for every slot.
void setProRowLooks(RosterSession& session, const ProRowLooks& looks);

// Whether row `row` of the pro roster list shows a player: neither an empty slot nor a dressed
// player's blank row.
bool proRowShowsPlayer(const RosterSession& session, int row);

// The manager marks row `row` of the roster list (-1 for none).
void markRosterRow(RosterSession& session, int row);
// The manager marks rows `rows` of the roster list; rows that the list does not have are
// dropped.
void markRosterRows(RosterSession& session, const std::vector<int>& rows);

// The "Pro" or "Farm" option button: lists that organisation of the chosen team, if any, and
// enables the one transfer button that fits it.
void showOrganisation(RosterSession& session, Organisation organisation);

}  // namespace mur
