#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "league/LeagueFormat.h"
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

// One player slot of a roster, already turned into the texts that the roster list shows.
struct RosterSlot {
    std::string numberText = "  ";
    std::string playerName = std::string(league::kPlayerNameSize, '\0');  // raw bytes, NULs kept
    std::string stText = "  ";
    std::string injText = "  ";
    std::string positionLetter = " ";  // blank until a load gives the slot a position
    std::string handLetter = " ";
    // Row 2: position and hand code; rows 3..13: the eleven ratings (255 read as 0);
    // row 14: the injury and condition byte as read. Rows 0 and 1 are unused.
    std::array<std::int16_t, 15> values{};
    SlotBytes onDisk;

    bool occupied() const;     // the name's first byte is above 32
    bool freeForMove() const;  // the name's first byte is NUL
};

inline constexpr std::size_t kRatingRowFirst = 3;
inline constexpr std::size_t kRatingRowLast = 13;
inline constexpr std::size_t kCodeRow = 2;
inline constexpr std::size_t kInjStRow = 14;

// The in-memory roster of one organisation of one team: slots 0..24 mirror the league file,
// slot 25 is never filled.
struct RosterRecord {
    std::array<RosterSlot, 26> slots;
    bool loaded = false;  // false when the last load could not read the league file
};

// A transfer made since start-up.
struct Move {
    std::string code;  // "BU" brought up, "SD" sent down
    std::string oldNumber;
    std::string newNumber;
};

struct MoveList {
    static constexpr std::size_t kCapacity = 20;
    std::vector<Move> entries;
};

// What the main window's "Roster" frame shows.
struct RosterView {
    std::vector<std::string> rows;  // rosterbox: 25 rows after a team is listed, row i = slot i
    std::string playerCount;        // antal
    std::string coach;
    std::string coachRating;
    int shownOrganisation = Pro;  // the chosen option button
    bool toFarmEnabled = true;
    bool toProEnabled = false;
    int markedRow = -1;  // the row the manager marked; refilling the list unmarks it
};

struct RosterState {
    std::array<std::array<RosterRecord, 2>, TeamDirectory::kSize> records;
    MoveList moves;
    RosterView view;

    RosterRecord& record(int team, int organisation) {
        return records.at(static_cast<std::size_t>(team))
            .at(static_cast<std::size_t>(organisation));
    }
    const RosterRecord& record(int team, int organisation) const {
        return records.at(static_cast<std::size_t>(team))
            .at(static_cast<std::size_t>(organisation));
    }
};

}  // namespace mur
