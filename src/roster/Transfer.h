#pragma once

#include <array>
#include <optional>
#include <string>

#include "roster/RosterState.h"

namespace mur {

struct Session;
class UserPrompt;

// "To farm" sends the marked pro player down, "To pro" brings the marked farm player up.
enum class TransferKind { SendDown, BringUp };

// The numbers worn by the occupied slots 0..24 of a roster, 0 included.
std::array<bool, 100> takenNumbers(const RosterRecord& roster);

// The number text that the player of the source slot takes into the target roster: his own
// when no occupied slot there wears it, else the one the manager picks among the free numbers.
// Nothing when the picker hands back a number that is not free. Changes nothing.
std::optional<std::string> checkJerseyNumber(const Session& session, UserPrompt& prompt,
                                             int sourceOrganisation, int targetOrganisation,
                                             int team, int sourceSlot);

// Moves the player of `sourceSlot` between the team's pro and farm rosters, in memory and in
// both league files, records the move and lists the source roster again. Every refusal and
// failure is told to the manager and changes nothing.
void transferPlayer(Session& session, UserPrompt& prompt, TransferKind kind, int team,
                    int sourceSlot);

// A click on "To farm" or "To pro" with `markedRow` of the roster list marked (-1 for none):
// asks "Are you sure?" first, then moves the player if there is one to move.
void transferClick(Session& session, UserPrompt& prompt, TransferKind kind, int markedRow);

}  // namespace mur
