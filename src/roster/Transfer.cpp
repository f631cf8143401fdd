#include "roster/Transfer.h"

#include <array>
#include <utility>

#include "league/PathText.h"
#include "league/TextFields.h"
#include "league/UserPrompt.h"
#include "roster/RosterDisplay.h"
#include "roster/RosterSession.h"
#include "roster/RosterStore.h"

namespace mur {
namespace {

struct KindRules {
    Organisation source;
    Organisation target;
    const char* fullMessage;
    const char* makeRoom;  // how the manager can make room in the full target roster
    const char* arrival;   // where the status says the player went
};

KindRules rulesOf(TransferKind kind) {
    if (kind == TransferKind::SendDown) {
        return {Pro, Farm, "There is already 25 players in the farm",
                "Bring a farm player up to the pro first (\"Farm\", then \"To pro\").",
                "to the farm"};
    }
    return {Farm, Pro, "There is already 25 players in the pro",
            "Send a pro player down to the farm first (\"Pro\", then \"To farm\").",
            "to the pro team"};
}

const char* organisationName(Organisation organisation) {
    return organisation == Pro ? "pro" : "farm";
}

const LeagueText& teamName(const RosterSession& session, int team) {
    return session.directory.entries[static_cast<std::size_t>(team)].teamName;
}

std::size_t occupiedCount(const RosterRecord& roster) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < league::kRosterSlots; ++i) {
        count += roster.slots[i].occupied() ? 1u : 0u;
    }
    return count;
}

// The highest-numbered free slot (name beginning with NUL); when there is none, the
// highest-numbered unoccupied one. The roster must have fewer than 25 players.
int targetSlot(const RosterRecord& roster) {
    for (const bool needFree : {true, false}) {
        for (int i = static_cast<int>(league::kRosterSlots) - 1; i >= 0; --i) {
            const RosterSlot& slot = roster.slots[static_cast<std::size_t>(i)];
            if (needFree ? slot.freeForMove() : !slot.occupied()) {
                return i;
            }
        }
    }
    return -1;
}

// A failed store told as a message, with the detail beneath it when the message is one of the
// league's own short texts.
void tellStoreFailure(const RosterSession& session, UserPrompt& prompt, const StoreResult& result) {
    using Outcome = StoreResult::Outcome;
    switch (result.outcome) {
        case Outcome::MissingFile:
            prompt.detailedMessage("Path error for VKS2League-files",
                                   result.detail + " in " +
                                       utf8Text(leagueFolderPath(session.leagueFolder)) +
                                       ". Nothing was moved. Put the league file back into that "
                                       "folder, then repeat the move.");
            return;
        case Outcome::Stale:
            prompt.message(
                "The league files have changed since the team was chosen: " + result.detail +
                ". Nothing was moved. Choose the team again, then repeat the move.");
            return;
        case Outcome::RolledBack:
            prompt.message("Nothing was moved: " + result.detail +
                           ". The bytes already written were put back, so both league files are "
                           "as they were.");
            return;
        case Outcome::Damaged:
            prompt.message("The move failed: " + result.detail +
                           ". Choose the team again to see what the league files now hold before "
                           "making more moves.");
            return;
        case Outcome::Refused:
        case Outcome::Done:
            break;
    }
    prompt.message("Nothing was moved: " + result.detail + ".");
}

// The refusals that come before the files are looked at: a roster that could not be read, a
// full target roster, a full list of moves. Each is told to the manager.
bool mayMove(RosterSession& session, UserPrompt& prompt, const KindRules& rules, int team) {
    for (const Organisation organisation : {Pro, Farm}) {
        if (!session.roster.record(team, organisation).loaded) {
            // Without the roster as the file held it the move could not be checked.
            prompt.message(std::string("The ") + organisationName(organisation) +
                           " roster could not be read when the team was chosen. Nothing was "
                           "moved. Choose the team again, then repeat the move.");
            return false;
        }
    }
    if (occupiedCount(session.roster.record(team, rules.target)) >= league::kRosterSlots) {
        prompt.detailedMessage(rules.fullMessage,
                               std::string("The ") + organisationName(rules.target) +
                                   " roster of " + utf8FromLeagueText(teamName(session, team)) +
                                   " is full. " + rules.makeRoom);
        return false;
    }
    if (session.roster.moves.entries.size() >= MoveList::kCapacity) {
        prompt.message("The list of moves is full: " + std::to_string(MoveList::kCapacity) +
                       " moves have been made since start-up. Nothing was moved. Write the line "
                       "file to keep them, then restart MUR-GM to make more moves.");
        return false;
    }
    return true;
}

}  // namespace

JerseyNumbers jerseyNumbers(const RosterRecord& roster) {
    JerseyNumbers numbers;
    for (std::size_t i = 0; i < league::kRosterSlots; ++i) {
        const RosterSlot& slot = roster.slots[i];
        std::string& wornBy = numbers.wornBy.at(slot.jerseyNumber);
        if (slot.occupied() && wornBy.empty()) {
            wornBy = "Number " + std::to_string(slot.jerseyNumber) + " is worn by " +
                     nameInSentence(slot.playerName) + ".";
        }
    }
    return numbers;
}

std::optional<std::uint8_t> checkJerseyNumber(const RosterSession& session, UserPrompt& prompt,
                                              int team, Organisation sourceOrganisation,
                                              Organisation targetOrganisation, int sourceSlot) {
    const RosterSlot& player = session.roster.record(team, sourceOrganisation)
                                   .slots.at(static_cast<std::size_t>(sourceSlot));
    const RosterRecord& target = session.roster.record(team, targetOrganisation);
    if (!target.slotWearing(player.jerseyNumber)) {
        return player.jerseyNumber;
    }
    const JerseyNumbers numbers = jerseyNumbers(target);
    const int picked = prompt.pickJerseyNumber(nameInSentence(player.playerName), numbers);
    if (numbers.taken(picked)) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(picked);
}

namespace {

// Whether this program may write the league now: it holds the lock, whose file still bears its
// name, and the folder holds each league file under one name only. Tells the manager why not.
bool mayWriteLeague(RosterSession& session, UserPrompt& prompt) {
    return !refusedAsReader(session.lock, session.fs, prompt) &&
           !refusedForCaseTwins(session, prompt);
}

// Moves the player of `sourceSlot` between the team's pro and farm rosters, in memory and in
// both league files, records the move and lists the source roster again. Returns whether he
// moved; every refusal and failure is told to the manager and changes nothing.
bool transferPlayer(RosterSession& session, UserPrompt& prompt, TransferKind kind, int team,
                    int sourceSlot) {
    const KindRules rules = rulesOf(kind);
    // A move left unfinished is undone first: a new move would replace its journal.
    if (!mayWriteLeague(session, prompt) || !undoUnfinishedMove(session, prompt) ||
        !mayMove(session, prompt, rules, team)) {
        return false;
    }
    const RosterRecord& target = session.roster.record(team, rules.target);
    const RosterSlot& player =
        session.roster.record(team, rules.source).slots.at(static_cast<std::size_t>(sourceSlot));
    const int into = targetSlot(target);
    // The player arrives in the target slot before he leaves the source slot: should writing
    // the source slot and putting the target slot back both fail, he is on both rosters
    // rather than on none.
    std::array<SlotStore, 2> stores = {
        SlotStore{rules.target, into, player},
        SlotStore{rules.source, sourceSlot, target.slots[static_cast<std::size_t>(into)]}};
    // The files are checked before the manager is asked for a number, so that he does not
    // pick one for a move that cannot be made.
    if (const StoreResult checked = checkRosterSlots(session, team, stores); !checked) {
        tellStoreFailure(session, prompt, checked);
        return false;
    }
    const auto number =
        checkJerseyNumber(session, prompt, team, rules.source, rules.target, sourceSlot);
    // The manager may have taken his time over the number: the lock and the names are looked
    // at again just before the journal is written.
    if (!number || !mayWriteLeague(session, prompt)) {
        return false;
    }
    Move move{kind, player.jerseyNumber, *number, player.playerName};
    stores[0].contents.jerseyNumber = *number;
    if (const StoreResult stored = storeRosterSlots(session, team, stores); !stored) {
        tellStoreFailure(session, prompt, stored);
        return false;
    }
    session.roster.moves.entries.push_back(std::move(move));
    // A pro slot that a move wrote holds another player now, or none, whom no dress made blank.
    for (const SlotStore& store : stores) {
        if (store.organisation == Pro) {
            setProRowLook(session, static_cast<std::size_t>(store.slot), ProRowLook::Listed);
        }
    }
    showRoster(session, team, rules.source);
    return true;
}

// The sentence beneath "Are you sure?": who moves and where, or which player would when none
// is marked.
std::string moveQuestion(TransferKind kind, const RosterSlot* marked) {
    const bool down = kind == TransferKind::SendDown;
    if (marked == nullptr || !marked->occupied()) {
        return down ? "Send the marked pro player down to the farm?"
                    : "Bring the marked farm player up to the pro club?";
    }
    const std::string who =
        nameInSentence(marked->playerName) + " (#" + std::to_string(marked->jerseyNumber) + ")";
    return down ? "Send " + who + " down to the farm?" : "Bring " + who + " up to the pro club?";
}

// A click on "To farm" or "To pro": asks "Are you sure?" first, then moves the player if there
// is one to move.
void confirmAndMove(RosterSession& session, UserPrompt& prompt, TransferKind kind, int markedRow) {
    const int team = session.chosenTeam;
    const bool isRow = markedRow >= 0 && markedRow < static_cast<int>(league::kRosterSlots);
    const RosterSlot* marked = team >= 0 && isRow
                                   ? &session.roster.record(team, rulesOf(kind).source)
                                          .slots[static_cast<std::size_t>(markedRow)]
                                   : nullptr;
    if (!prompt.ask(moveQuestion(kind, marked),
                    Answers::yesOrNo("Yes, make the move", "No, leave the rosters as they are")) ||
        marked == nullptr || !marked->occupied()) {
        return;
    }
    const std::string name = nameInSentence(marked->playerName);
    if (!transferPlayer(session, prompt, kind, team, markedRow)) {
        tellStatus(session.status, "No player moved");
        return;
    }
    tellStatus(session.status, name + " moved " + rulesOf(kind).arrival + " as #" +
                                   std::to_string(session.roster.moves.entries.back().newNumber));
}

}  // namespace

void moveToFarm(RosterSession& session, UserPrompt& prompt, int markedRow) {
    confirmAndMove(session, prompt, TransferKind::SendDown, markedRow);
}

void moveToPro(RosterSession& session, UserPrompt& prompt, int markedRow) {
    confirmAndMove(session, prompt, TransferKind::BringUp, markedRow);
}

std::string moveWords(const Move& move) {
    return std::string(move.kind == TransferKind::SendDown ? "SD " : "BU ") +
           std::to_string(move.oldNumber) + " " + std::to_string(move.newNumber);
}

std::string moveSentence(const Move& move) {
    return "#" + std::to_string(move.oldNumber) + " " + nameInSentence(move.playerName) +
           (move.kind == TransferKind::SendDown ? " sent down as #" : " brought up as #") +
           std::to_string(move.newNumber);
}

}  // namespace mur
