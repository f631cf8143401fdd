#include "lines/GameHistory.h"

#include <string_view>

#include "league/ActionStatus.h"
#include "league/TextFields.h"
#include "lines/GameSession.h"
#include "lines/LineEditor.h"
#include "lines/LockerRoom.h"
#include "roster/RosterDisplay.h"

namespace mur {

namespace {

GameSnapshot snapshotOf(const GameSession& session) {
    const GameState& game = session.game;
    return {game.roster, game.sheet, game.lockerRoom.rows.size(), session.roster.proRowLooks,
            session.roster.moves.entries.size()};
}

bool sameGame(const GameSnapshot& snapshot, const GameState& game) {
    return snapshot.roster == game.roster && snapshot.sheet == game.sheet;
}

// What a message of the rebuild adds to the status line: a sentence, so that the next one can
// follow it.
std::string asSentence(const std::string& text) {
    return text.empty() || std::string_view(".!?").find(text.back()) != std::string_view::npos
               ? text
               : text + ".";
}

// Rebuilds the locker room and the roster list's blank rows from the game put back, quietly: a
// player sent to the farm since the snapshot was taken has left the pro roster, which no undo
// brings back, so the game put back must not dress him, and the manager is told in the status
// line. Returns what that says, the messages of the rebuild as sentences; empty when everyone
// could stay.
std::string rebuildQuietly(GameSession& session) {
    const int team = session.chosenTeam;
    if (!session.directory.isTeam(team)) {
        return {};
    }
    std::string told;
    for (const LeftOut& reason : rebuildLockerRoomQuietly(session, team, Pro)) {
        told += " " + asSentence(reason.message);
    }
    return told;
}

// The rows after the last dressed player that a scratch left blank.
void keepLockerRoomLength(LockerRoomView& lockerRoom, std::size_t rows) {
    while (lockerRoom.rows.size() < rows) {
        lockerRoom.rows.emplace_back(" ");
        lockerRoom.meanings.push_back(emptySlotMeaning());
    }
}

// Puts a snapshot's game back and rebuilds the views from it. What the file on disk holds is a
// fact about the disk, which no undo changes. Rows put back by a scratch keep their look unless a
// move has changed the pro roster's slots since. Every list is unmarked as after any rebuild.
// Returns what the status line adds about players left out.
std::string restore(GameSession& session, const GameSnapshot& snapshot) {
    GameState& game = session.game;
    const int situation = situationToShow(game.sheet, snapshot.sheet, game.lines.currentSituation);
    game.roster = snapshot.roster;
    game.sheet = snapshot.sheet;
    const bool sameSlots = session.roster.moves.entries.size() == snapshot.moves;
    setProRowLooks(session, sameSlots ? snapshot.proRowLooks : ProRowLooks{});
    const std::string leftOut = rebuildQuietly(session);
    keepLockerRoomLength(game.lockerRoom, snapshot.lockerRoomRows);
    if (session.roster.view.shownOrganisation == Pro) {
        session.roster.view.unmark();
    }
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
    tellStatus(session.status, done + " " + step.name + (leftOut.empty() ? "" : "." + leftOut));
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
    if (!outermost_ || sameGame(before_, session_.game)) {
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

int situationToShow(const LineSheet& from, const LineSheet& to, int shown) {
    int first = -1;
    for (std::size_t slot = 0; slot < kLineSlots; ++slot) {
        if (from.entries[slot] == to.entries[slot]) {
            continue;
        }
        const auto situation = static_cast<int>(slot / kSlotsPerSituation);
        if (situation == shown) {
            return shown;
        }
        first = first < 0 ? situation : first;
    }
    return first < 0 ? shown : first;
}

std::string playerWords(const LeagueText& playerName) {
    return utf8FromLeagueText(trimmed(textBeforeNul(playerName)));
}

}  // namespace mur
