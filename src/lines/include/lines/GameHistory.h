#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "lines/GameState.h"
#include "roster/RosterState.h"

namespace mur {

struct GameSession;

// The next game as it stood at one moment, and the little its lists need beyond it to be drawn
// again as they were: an undo rebuilds every view from it as after any action.
struct GameSnapshot {
    GameRoster roster;
    LineSheet sheet;
    // A scratch blanks its locker room row where a rebuild would shorten the list.
    std::size_t lockerRoomRows = 0;
    ProRowLooks proRowLooks{};  // the roster list's rows that a scratch put back
    std::size_t moves = 0;      // the moves made by then: a move changes the pro roster's slots
};

// One change of the game: its name for the menu ("Dress Ivan", a sentence in UTF-8 whose
// player names came through utf8FromLeagueText) and the game on the other side of it, before it
// on the undo list and after it on the redo list.
struct GameStep {
    std::string name;
    GameSnapshot snapshot;
};

// The changes to the next game since the team was chosen. Moves between pro and farm are written
// into the league files at once and are no part of it.
struct GameHistory {
    // Enough for a whole evening's work; the oldest steps go first.
    static constexpr std::size_t kDepth = 500;

    std::deque<GameStep> undoSteps;
    std::deque<GameStep> redoSteps;
    std::size_t movesSeen = 0;  // the moves made when the history last took or gave a step
    int openChanges = 0;        // GameChange scopes open now
};

// Everything that changes the game runs inside one GameChange: when the outermost one ends and
// the game roster or the lines differ from what they were when it began, the game as it was
// becomes an undo step of that name, and the redo list is dropped.
class GameChange {
public:
    explicit GameChange(GameSession& session, std::string name = {});
    ~GameChange();
    GameChange(const GameChange&) = delete;
    GameChange& operator=(const GameChange&) = delete;

    // Names the change once the action knows what it does ("Dress Ivan").
    void name(std::string name) { name_ = std::move(name); }

private:
    GameSession& session_;
    std::string name_;
    GameSnapshot before_;
    bool outermost_;
};

// A team choice: the history starts empty.
void startGameHistory(GameSession& session);

// Whether the last thing the manager did was a move between pro and farm, which no undo takes
// back.
bool lastActionWasMove(const GameSession& session);

bool canUndo(const GameSession& session);
bool canRedo(const GameSession& session);

// The menu entries: "Undo Dress Ivan", "Redo Fill lines (5 on 4)", a plain "Undo" or "Redo"
// when there is nothing to take back or do again, and after a move a sentence saying that it
// stays.
std::string undoText(const GameSession& session);
std::string redoText(const GameSession& session);

// Puts the game back as it was before the last change (after the last undone one), roster,
// lines, counters and both windows' lists, and tells the status line ("Undid Dress Ivan"); the
// line file on disk and what the game is compared with stay as they are. The Lines window shows
// the situation the step changed (situationToShow). A player whom the pro roster no longer
// holds under his number (sent to the farm since, or another player wears it now) stays out,
// as a rebuild leaves him out, and the status line adds the rebuild's message instead of a
// message box.
// Returns false when there is nothing to undo (redo).
bool undoGameChange(GameSession& session);
bool redoGameChange(GameSession& session);

// The situation to show after the line sheet went from `from` to `to`: `shown` when a place of
// it changed or none of any situation did (the starting goalie alone), otherwise the first
// situation with a changed place.
int situationToShow(const LineSheet& from, const LineSheet& to, int shown);

// A player as a change's name shows him: his name without the padding, in UTF-8.
std::string playerWords(const LeagueText& playerName);

}  // namespace mur
