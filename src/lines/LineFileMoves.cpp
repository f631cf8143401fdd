/*
 * Before a line file is replaced, compares the moves the file on disk reports with the moves the
 * new file would report, and asks what to do with those the new file would drop. movesToReport
 * builds the list to write: the moves kept from an earlier file for the team, then this run's
 * moves. mayReplaceReportedMoves reads the file, finds the dropped moves with movesLeftOut, words
 * them with moveInWords and, on the keep answer, stores them in keptFromLineFile so the next
 * movesToReport lists them first.
 */
#include "lines/LineFileMoves.h"

#include <algorithm>

#include "league/TextFields.h"
#include "league/UserPrompt.h"
#include "lines/GameSession.h"
#include "lines/LineFile.h"

namespace mur {

// Matches onDisk as an in-order subsequence of toWrite: each search starts just past the last
// match, so each written move answers for at most one move on disk. For onDisk [B, A] and toWrite
// [A, B], B matches at index 1, the search for A starts at 2 and finds nothing, so A is left out
// although toWrite holds it.
std::vector<Move> movesLeftOut(std::span<const Move> onDisk, std::span<const Move> toWrite) {
    std::vector<Move> leftOut;
    auto next = toWrite.begin();
    for (const Move& move : onDisk) {
        const auto match = std::find(next, toWrite.end(), move);
        if (match == toWrite.end()) {
            leftOut.push_back(move);
        } else {
            next = match + 1;
        }
    }
    return leftOut;
}

std::string moveInWords(const Move& move, const RosterRecord& pro, const RosterRecord& farm) {
    // A sent-down player is looked up on the farm roster under his new number, any other move on
    // the pro roster; with no wearer found the sentence says "a player". Old number 14 and new
    // number 27 give "... sent down, number 14, now 27".
    const bool down = move.kind == TransferKind::SendDown;
    const RosterRecord& arrived = down ? farm : pro;
    const auto slot = arrived.slotWearing(move.newNumber);
    const std::string who = slot ? nameInSentence(arrived.slots[*slot].playerName) : "a player";
    std::string words = who + (down ? " sent down, number " : " brought up, number ") +
                        std::to_string(move.oldNumber);
    if (move.newNumber != move.oldNumber) {
        words += ", now " + std::to_string(move.newNumber);
    }
    return words;
}

std::vector<Move> movesToReport(const MoveList& moves, int team) {
    std::vector<Move> listed;
    if (const auto kept = moves.keptFromLineFile.find(team); kept != moves.keptFromLineFile.end()) {
        listed = kept->second;
    }
    listed.insert(listed.end(), moves.entries.begin(), moves.entries.end());
    return listed;
}

namespace {

// "Kallmora.lns reports 1 move that this file would leave out: Leif Three sent down, number 14".
std::string leftOutQuestion(const GameSession& session, int team, const std::string& shownName,
                            const std::vector<Move>& moves) {
    std::string question = shownName + " reports " + std::to_string(moves.size()) +
                           (moves.size() == 1 ? " move" : " moves") +
                           " that this file would leave out:";
    const RosterRecord& pro = session.roster.record(team, Pro);
    const RosterRecord& farm = session.roster.record(team, Farm);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        question += (i == 0 ? " " : ", ") + moveInWords(moves[i], pro, farm);
    }
    return question;
}

// Whether a file that could not be read is no line file that reports moves.
bool reportsNoMoves(FailureKind kind) {
    return kind == FailureKind::Missing || kind == FailureKind::TooLarge ||
           kind == FailureKind::NotRegular;
}

}  // namespace

bool mayReplaceReportedMoves(GameSession& session, UserPrompt& prompt, int team,
                             const std::filesystem::path& path, const std::string& shownName) {
    // An action's read: what the session kept of the file for its redraws may be older.
    session.lineFile = {};
    const auto bytes = readWholeFile(session.fs, path, kLargestLineFile);
    if (!bytes) {
        // A missing, oversized or non-regular file lets the write go ahead; any other read failure
        // stops it with a message.
        if (reportsNoMoves(bytes.kind())) {
            return true;
        }
        prompt.message(lineFileNotWrittenMessage(shownName, bytes.error()));
        return false;
    }
    const std::vector<Move> onDisk = lineFileMoves(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    const std::vector<Move> leftOut =
        movesLeftOut(onDisk, movesToReport(session.roster.moves, team));
    if (leftOut.empty()) {
        return true;
    }
    // Keep appends the left-out moves to the team's keptFromLineFile, so writeLineFile, which
    // calls movesToReport after this returns, writes them before this run's moves; OtherWay writes
    // without them; Stay returns false and nothing is written.
    const Answer answer = prompt.ask(
        leftOutQuestion(session, team, shownName, leftOut),
        Answers::keepLeaveOutOrCancel(
            "The simulator learns of a move only from the line file handed in. Keep them unless "
            "the simulator has read that file already; they are then listed first, before the "
            "moves of this run. Cancel writes nothing."));
    switch (answer.button()) {
        case Answer::Button::GoAhead: {
            auto& kept = session.roster.moves.keptFromLineFile[team];
            kept.insert(kept.end(), leftOut.begin(), leftOut.end());
            return true;
        }
        case Answer::Button::OtherWay:
            return true;
        case Answer::Button::Stay:
            break;
    }
    return false;
}

}  // namespace mur
