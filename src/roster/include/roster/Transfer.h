#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "roster/RosterState.h"

namespace mur {

struct RosterSession;

class UserPrompt;

// The numbers worn by the occupied slots 0..24 of a roster, 0 included.
std::array<bool, 100> takenNumbers(const RosterRecord& roster);

// The number that the player of the source slot takes into the target roster: his own when no
// occupied slot there wears it, else the one the manager picks among the free numbers. Nothing
// when the picker hands back a number that is not free. Changes nothing.
std::optional<std::uint8_t> checkJerseyNumber(const RosterSession& session, UserPrompt& prompt,
                                              int team, Organisation sourceOrganisation,
                                              Organisation targetOrganisation, int sourceSlot);

// A move as the line file reports it: "SD 14 14" (sent down as 14, wears 14 on the farm),
// "BU 33 21".
std::string moveWords(const Move& move);

// A click on "To farm" or "To pro" with `markedRow` of the roster list marked (-1 for none):
// asks "Are you sure?" first, then sends the marked pro player down or brings the marked farm
// player up, if there is one to move.
void moveToFarm(RosterSession& session, UserPrompt& prompt, int markedRow);
void moveToPro(RosterSession& session, UserPrompt& prompt, int markedRow);

}  // namespace mur
