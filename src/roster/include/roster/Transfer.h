#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "league/UserPrompt.h"
#include "roster/RosterState.h"

namespace mur {

struct RosterSession;

// The numbers worn by the occupied slots 0..24 of a roster, 0 included, each with the sentence
// that names its wearer, the first who wears it.
JerseyNumbers jerseyNumbers(const RosterRecord& roster);

// The number that the player of the source slot takes into the target roster: his own when no
// occupied slot there wears it, else the one the manager picks among the free numbers. Nothing
// when the picker hands back a number that is not free. Changes nothing.
std::optional<std::uint8_t> checkJerseyNumber(const RosterSession& session, UserPrompt& prompt,
                                              int team, Organisation sourceOrganisation,
                                              Organisation targetOrganisation, int sourceSlot);

// A move as the line file reports it: "SD 14 14" (sent down as 14, wears 14 on the farm),
// "BU 33 21".
std::string moveWords(const Move& move);

// The same move in words, in UTF-8: "#69 Edvin Snöbacka brought up as #44", "#14 Ivan Kuzmin
// sent down as #14".
std::string moveSentence(const Move& move);

// A click on "To farm" or "To pro" with `markedRow` of the roster list marked (-1 for none):
// asks "Are you sure?" first, then sends the marked pro player down or brings the marked farm
// player up, if there is one to move.
void moveToFarm(RosterSession& session, UserPrompt& prompt, int markedRow);
void moveToPro(RosterSession& session, UserPrompt& prompt, int markedRow);

}  // namespace mur
