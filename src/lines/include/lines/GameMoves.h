#pragma once

namespace mur {

struct GameSession;

class UserPrompt;

// "To farm" and "To pro" beside the chosen team's next game: moveToFarm and moveToPro. A
// player sent down leaves the game roster and every line place and the starting goalie, as a
// rebuild leaves out a player whom the pro roster no longer holds, and the status line says so
// after the move ("Leif Three left the game: sent to the farm"). That is part of the move, which
// no undo takes back, so it records no undo step; a step taken before it still holds him, and
// putting it back leaves him out again.
void sendDown(GameSession& session, UserPrompt& prompt, int markedRow);
void bringUp(GameSession& session, UserPrompt& prompt, int markedRow);

}  // namespace mur
