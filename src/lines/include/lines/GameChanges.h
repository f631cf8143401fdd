#pragma once

#include <string>
#include <vector>

#include "league/FileCache.h"
#include "lines/GameState.h"

namespace mur {

struct GameSession;

// One thing that differs between the game and a line file: `subject` went from `before` to
// `after` ("5 on 4, Line 1, C": "#9 Aho" to "#19 Frost"; "#19 Frost": "not dressed" to
// "dressed"), in UTF-8. The window joins them with an arrow.
struct GameDifference {
    std::string subject;
    std::string before;
    std::string after;
    bool operator==(const GameDifference&) const = default;
};

// The differences between `file` and the game of `session`, in this order: players dressed and
// no longer dressed (by number), game positions (by number), each place of each situation
// that differs, the starting goalie. Players are named "#9 Aho" from the game or else the
// chosen team's pro roster.
std::vector<GameDifference> gameDifferences(const GameSession& session, const GameContent& file);

// What "Changes" tells: the differences from the team's line file on disk, or why there are
// none to tell.
struct LineFileChanges {
    enum class State { NoTeam, Compared, NoFile, Unreadable };
    State state = State::NoTeam;
    std::string fileName;              // "Lakeside.lns" in UTF-8; empty when the team name is no
                                       // file name
    std::string reason;                // NoFile, Unreadable: the sentence for the manager, UTF-8
    std::vector<GameDifference> list;  // Compared: the differences
};

// Reads the chosen team's line file as "Load Disk" does and compares the game with it. The
// Lines window asks at every redraw, so for a redraw the file is read again only when it has
// changed and the game compared again only when it or the file has; the "Changes" button, an
// action, reads and compares afresh. Nothing but that memory changes.
LineFileChanges changesSinceLineFile(GameSession& session, ReadFor why);

// The status line's words for the changes: "3 changes since Lakeside.lns", "No changes since
// Lakeside.lns", "No line file Lakeside.lns yet", "The line file cannot be compared", in UTF-8;
// empty with no team chosen.
std::string changesStatus(const LineFileChanges& changes);

// What the Changes window shows: a heading, the status line's words for the changes or, when
// nothing could be compared, the reason why; and, only when the game was compared, one row per
// difference, "5 on 4, Line 1, C: #9 Aho → #19 Frost". All in UTF-8.
struct ChangesView {
    std::string heading;
    bool compared = false;  // whether the list of rows is shown
    std::vector<std::string> rows;
    bool operator==(const ChangesView&) const = default;
};

ChangesView changesView(const LineFileChanges& changes);

}  // namespace mur
