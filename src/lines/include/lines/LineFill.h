#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lines/GameState.h"

namespace mur {

struct GameSession;

class UserPrompt;

// The situations that "Fill lines" and "Rebuild lines" work on.
enum class LineScope { ShownSituation, AllSituations };

// The choices of the scope box beside "Fill lines" and "Rebuild lines", in the order it lists
// them; the first is where it starts.
struct LineScopeChoice {
    std::string_view name;
    LineScope scope;
};
inline constexpr std::array<LineScopeChoice, 2> kLineScopeChoices = {{
    {"All situations", LineScope::AllSituations},
    {"Shown situation", LineScope::ShownSituation},
}};

// The scope of choice `index` of kLineScopeChoices; the first choice's for an index it lacks
// (-1, a box with nothing chosen).
LineScope lineScopeOfChoice(int index);

// A dressed player as the fill ranks him.
struct RankedPlayer {
    std::uint8_t number = 0;
    Position position = Position::C;  // his game position
    int total = 0;                    // Ttl: the sum of his eleven ratings in the pro roster
    bool operator==(const RankedPlayer&) const = default;
};

// The dressed players, best first: the higher total first, ties by the lower jersey number. A
// player the chosen team's pro roster no longer holds counts a total of 0.
std::vector<RankedPlayer> rankedPlayers(const GameSession& session);

// Fills the empty places of `situation` (0..5): each takes the best player of its position
// who does not yet stand in the situation, Line1 first and the upper D before the lower.
// Places that hold a player keep him; places left when a position runs out stay empty. Empty
// places the situation's lines do not have are marked missing.
void fillSituation(LineSheet& sheet, std::size_t situation,
                   const std::vector<RankedPlayer>& ranked);

// An empty starting goalie becomes the best dressed goalie; with none dressed it stays empty.
void fillStartingGoalie(LineSheet& sheet, const std::vector<RankedPlayer>& ranked);

// "Fill lines": fills the empty places of the situations of `scope` and an empty starting
// goalie from the dressed players, then redraws the shown situation.
void fillLines(GameSession& session, LineScope scope);

// "Rebuild lines": empties the places of the situations of `scope` and fills them again. When
// any of them holds a player the manager is asked first, and No changes nothing.
void rebuildLines(GameSession& session, UserPrompt& prompt, LineScope scope);

// The words for the situations of `scope`: "5 on 4", or "all situations".
std::string scopeWords(const GameSession& session, LineScope scope);

}  // namespace mur
