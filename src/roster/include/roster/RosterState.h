#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "league/LeagueFormat.h"
#include "league/Positions.h"
#include "league/RowMeaning.h"
#include "league/TeamDirectory.h"

namespace mur {

// The bytes of one player slot exactly as they stand in a league file: what the tool last read
// from or wrote to the disk for that slot.
struct SlotBytes {
    std::array<std::uint8_t, league::kPlayerNameSize> name{};
    std::uint8_t jersey = 0;
    std::uint8_t code = 0;
    std::array<std::uint8_t, league::kRatingBlockSize> ratings{};

    bool operator==(const SlotBytes&) const = default;
};

// One player slot of a roster as the league file holds it; the roster display makes its texts.
struct RosterSlot {
    LeagueText playerName = LeagueText(std::string(league::kPlayerNameSize, '\0'));  // NULs kept
    // The number the roster shows: a byte above 99 keeps its first two digits, which is the
    // number dressing, the line file and the next store of the slot use.
    std::uint8_t jerseyNumber = 0;
    std::uint8_t positionHand = 0;  // the position and hand code
    // The eleven ratings Ag, Qk, Pw, Fa, In, Pn, Sk, Pa, PC, Ck, Sh; a missing one (255) reads 0.
    std::array<std::uint8_t, league::kRatingCount> ratings{};
    std::uint8_t injStByte = 0;  // injury in the low four bits, condition in the high four
    // The position last decoded; a code whose low four bits are 5 to 15 leaves the one before.
    std::optional<Position> position;
    bool conditionHidden = false;  // the league's start-up flag shows every condition as 0
    SlotBytes onDisk;

    bool occupied() const;     // the name's first byte is above 32
    bool freeForMove() const;  // the name's first byte is NUL
    bool operator==(const RosterSlot&) const = default;
    unsigned injury() const { return injStByte % 16u; }
    unsigned condition() const { return conditionHidden ? 0u : injStByte / 16u; }
    char hand() const { return positionHand < 10 ? 'R' : 'L'; }
    int ratingTotal() const;
};

// The in-memory roster of one organisation of one team: slots 0..24 mirror the league file,
// slot 25 is never filled.
struct RosterRecord {
    std::array<RosterSlot, 26> slots;
    bool loaded = false;  // false when the last load could not read the league file
    bool operator==(const RosterRecord&) const = default;

    // The first of the league file's slots whose player wears `number`: the player the lists,
    // the locker room and the line file mean by that number. None when nobody wears it.
    std::optional<std::size_t> slotWearing(std::uint8_t number) const;
};

// "To farm" sends the marked pro player down, "To pro" brings the marked farm player up.
enum class TransferKind { SendDown, BringUp };

// A transfer made since start-up.
struct Move {
    TransferKind kind;
    std::uint8_t oldNumber;
    std::uint8_t newNumber;  // his number in the roster he moved to
    // His name field as it was when he moved, raw: the question before leaving names him
    // whichever team is chosen then and wherever he has gone since.
    LeagueText playerName;
    // Moves are told apart by what a line file says of them, their numbers; the name is only
    // for the manager to read.
    bool operator==(const Move& other) const {
        return kind == other.kind && oldNumber == other.oldNumber && newNumber == other.newNumber;
    }
};

struct MoveList {
    static constexpr std::size_t kCapacity = 20;
    std::vector<Move> entries;
    // The first `reported` entries were made before the last line file written in this run,
    // which reports them; the ones after it are in no line file yet.
    std::size_t reported = 0;
    // By TeamDirectory index: the moves of an earlier run that the team's line file reported
    // and that the manager kept when this run replaced it. Every line file of the team written
    // later in this run lists them before `entries`, so the simulator still learns of them.
    std::map<int, std::vector<Move>> keptFromLineFile;
};

// How the roster list shows a slot of the chosen team's pro roster beside the next game: as
// the league file holds it, blank because the game dresses him, or as a scratch put his row back
// (the total right-aligned in four columns). A showing of the pro roster keeps the blank rows.
enum class ProRowLook : std::uint8_t { Listed, Dressed, PutBack };
using ProRowLooks = std::array<ProRowLook, league::kRosterSlots>;

// What the main window's "Roster" frame shows.
struct RosterView {
    std::vector<LeagueText> rows;      // rosterbox: 25 rows after a team is listed, row i = slot i
    std::vector<RowMeaning> meanings;  // meanings[i] is what rows[i] shows
    std::string playerCount;           // antal
    LeagueText coach;
    std::string coachRating;
    Organisation shownOrganisation = Pro;  // the chosen option button
    bool toFarmEnabled = true;
    bool toProEnabled = false;
    int markedRow = -1;           // the first row the manager marked, -1 for none
    std::vector<int> markedRows;  // every row he marked, in list order; refilling unmarks them

    void unmark() {
        markedRow = -1;
        markedRows.clear();
    }
    bool operator==(const RosterView&) const = default;
};

struct RosterState {
    std::array<std::array<RosterRecord, 2>, TeamDirectory::kSize> records;
    MoveList moves;
    RosterView view;
    ProRowLooks proRowLooks{};  // slot i's look; all Listed until the chosen team dresses someone

    RosterRecord& record(int team, Organisation organisation) {
        return records.at(static_cast<std::size_t>(team)).at(index(organisation));
    }
    const RosterRecord& record(int team, Organisation organisation) const {
        return records.at(static_cast<std::size_t>(team)).at(index(organisation));
    }
};

}  // namespace mur
