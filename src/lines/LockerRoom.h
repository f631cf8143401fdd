#pragma once

namespace mur {

struct Session;

// Empties the game roster, the line sheet (marking the places that do not exist), the counters
// and every display of them, and the roster list.
void clearGame(Session& session);

}  // namespace mur
