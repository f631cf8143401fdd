#include "lines/GameHistory.h"

#include <string_view>

#include "league/ActionStatus.h"
#include "league/TextFields.h"
#include "lines/GameSession.h"
#include "lines/LineEditor.h"
#include "lines/LockerRoom.h"

namespace mur {

namespace {

GameSnapshot snapshotOf(const GameSession& session) {
    return {session.game, session.roster.view, session.roster.moves.entries.size()};
}

bool sameGame(const GameState& a, const GameState& b) {
    return a.roster == b.roster && a.sheet == b.sheet;
}

// What a message of the rebuild adds to the status line: a sentence, so that the next one can
// follow it.
std::string asSentence(const std::string& text) {
    return text.empty() || std::string_view(".!?").find(text.back()) != std::string_view::npos
               ? text
               : text + ".";
}

// A player sent to the farm since the snapshot was taken has left the pro roster, which no undo
// brings back, so the game put back must not dress him: it is rebuilt against the roster as it
// is now, quietly, since the manager is told in the status line. Returns what that says, the
// messages of the rebuild as sentences; empty when everyone could stay.
std::string leaveOutWhoIsGone(GameSession& session) {
    const int team = session.chosenTeam;
    if (!session.directory.isTeam(team) || rebuildKeepsEveryone(session, team, Pro)) {
        return {};
    }
    std::string told;
    for (const LeftOut& reason : rebuildLockerRoomQuietly(session, team, Pro)) {
        told += " " + asSentence(reason.message);
    }
    return told;
}

// Puts a snapshot's game back. What the file on disk holds is a fact about the disk, which no
// undo changes; the situation shown stays, redrawn from the sheet put back. The roster list
// comes back with the game when it still lists what it listed then, and every list is unmarked
// as after any rebuild. Returns what the status line adds about players left out.
std::string restore(GameSession& session, const GameSnapshot& snapshot) {
    GameState& game = session.game;
    const GameContent saved = std::move(game.saved);
    const int situation = game.lines.currentSituation;
    game = snapshot.game;
    game.saved = saved;
    game.lockerRoom.unmark();
    RosterView& rosterView = session.roster.view;
    if (rosterView.shownOrganisation == snapshot.rosterView.shownOrganisation &&
        session.roster.moves.entries.size() == snapshot.moves) {
        rosterView.rows = snapshot.rosterView.rows;
        rosterView.markedRow = -1;
    }
    const std::string leftOut = leaveOutWhoIsGone(session);
    chooseSituation(session, situation);
    return leftOut;
}

void remember(std::deque<GameStep>& steps, GameStep step) {
    if (steps.size() >= GameHistory::kDepth) {
        steps.pop_front();
    }
    steps.push_back(std::move(step));
}

// Takes the last step of `from` and makes the game what it holds; the game as it was goes on
// `to` under the same name.
bool takeStep(GameSession& session, std::deque<GameStep>& from, std::deque<GameStep>& to,
              const std::string& done) {
    if (from.empty() || lastActionWasMove(session)) {
        return false;
    }
    GameStep step = std::move(from.back());
    from.pop_back();
    remember(to, {step.name, snapshotOf(session)});
    const std::string leftOut = restore(session, step.snapshot);
    tellStatus(session.status,
               done + " " + utf8FromLeagueText(step.name) + (leftOut.empty() ? "" : "." + leftOut));
    session.history.movesSeen = session.roster.moves.entries.size();
    return true;
}

}  // namespace

GameChange::GameChange(GameSession& session, std::string name)
    : session_(session),
      name_(std::move(name)),
      before_(snapshotOf(session)),
      outermost_(session.history.openChanges++ == 0) {}

GameChange::~GameChange() {
    GameHistory& history = session_.history;
    --history.openChanges;
    if (!outermost_ || sameGame(before_.game, session_.game)) {
        return;
    }
    remember(history.undoSteps, {name_, std::move(before_)});
    history.redoSteps.clear();
    history.movesSeen = session_.roster.moves.entries.size();
}

void startGameHistory(GameSession& session) {
    session.history = GameHistory{};
    session.history.movesSeen = session.roster.moves.entries.size();
}

bool lastActionWasMove(const GameSession& session) {
    return session.roster.moves.entries.size() != session.history.movesSeen;
}

bool canUndo(const GameSession& session) {
    return !session.history.undoSteps.empty() && !lastActionWasMove(session);
}

bool canRedo(const GameSession& session) {
    return !session.history.redoSteps.empty() && !lastActionWasMove(session);
}

std::string undoText(const GameSession& session) {
    if (lastActionWasMove(session)) {
        return "Undo: a move between pro and farm stays in the league files";
    }
    return canUndo(session) ? "Undo " + session.history.undoSteps.back().name : "Undo";
}

std::string redoText(const GameSession& session) {
    return canRedo(session) ? "Redo " + session.history.redoSteps.back().name : "Redo";
}

bool undoGameChange(GameSession& session) {
    return takeStep(session, session.history.undoSteps, session.history.redoSteps, "Undid");
}

bool redoGameChange(GameSession& session) {
    return takeStep(session, session.history.redoSteps, session.history.undoSteps, "Redid");
}

std::string playerWords(const std::string& playerName) {
    return trimmed(textBeforeNul(playerName));
}

}  // namespace mur
