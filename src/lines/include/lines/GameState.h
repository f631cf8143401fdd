#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "league/JerseyTyping.h"
#include "league/LeagueFormat.h"
#include "league/Positions.h"
#include "roster/RosterState.h"

namespace mur {

// A line sheet place that does not exist in its situation.
inline constexpr std::uint8_t kNoSlot = 255;
inline constexpr std::size_t kGameEntries = 20;
inline constexpr std::size_t kLineSlots = 90;
inline constexpr std::size_t kStartingGoalie = 90;  // the sheet entry after the 90 slots

// Slot index = situation * 15 + line * 5 + place: six situations of three lines of five places.
inline constexpr std::size_t kLinesPerSituation = 3;
inline constexpr std::size_t kPlacesPerSlotLine = 5;
inline constexpr std::size_t kSlotsPerSituation = kLinesPerSituation * kPlacesPerSlotLine;

constexpr std::size_t lineSlot(std::size_t situation, std::size_t line, std::size_t place) {
    return situation * kSlotsPerSituation + line * kPlacesPerSlotLine + place;
}

// The places that exist in each line of the situations "5 on 5", "4 on 4", "5 on 4", "5 on 3",
// "4 on 5" and "3 on 5": a five-player line is C, L, R, D, D, a four-player line C, L, D, D and
// a three-player line C, D, D. The places after them do not exist.
inline constexpr std::array<std::size_t, 6> kPlacesPerLine = {5, 4, 5, 5, 4, 3};

// A game needs at least this many players of each skater position and exactly this many
// goalies: the counters turn red outside these, and the line file is refused.
inline constexpr std::array<std::uint8_t, 5> kPositionMinimums = {3, 3, 3, 6, 2};

// Whether a position's count keeps the line file from being written.
constexpr bool positionCountOutOfRange(Position position, unsigned count) {
    const unsigned minimum = kPositionMinimums[index(position)];
    return position == Position::G ? count != minimum : count < minimum;
}

// Why a position's count is out of range, in words: "too few", or "too many" goalies; empty
// when it is in range.
constexpr std::string_view positionCountWarning(Position position, unsigned count) {
    if (!positionCountOutOfRange(position, count)) {
        return {};
    }
    return count < kPositionMinimums[index(position)] ? "too few" : "too many";
}

// One dressed player. `number` 0 marks a free entry.
struct GameEntry {
    std::uint8_t number = 0;
    LeagueText playerName = LeagueText(std::string(league::kPlayerNameSize, ' '));
    std::optional<Position> rosterPosition;  // his position in the roster
    Position gamePosition = Position::C;     // the position he plays in this game
    bool operator==(const GameEntry&) const = default;
};

struct GameRoster {
    std::array<GameEntry, kGameEntries> entries;
    std::uint8_t dressedCount = 0;
    std::array<std::uint8_t, kPositions.size()> positionCounts{};  // by position

    std::uint8_t count(Position position) const { return positionCounts[index(position)]; }
    bool operator==(const GameRoster&) const = default;
};

// Slot index = situation * 15 + line * 5 + place; entry 90 is the starting goalie.
struct LineSheet {
    std::array<std::uint8_t, kLineSlots + 1> entries{};

    std::uint8_t& startingGoalie() { return entries[kStartingGoalie]; }
    std::uint8_t startingGoalie() const { return entries[kStartingGoalie]; }

    bool operator==(const LineSheet&) const = default;

    // Marks the places that no line of `situation` has with kNoSlot, as a click on a line box
    // of the situation does.
    void markMissingPlaces(std::size_t situation) {
        for (std::size_t line = 0; line < kLinesPerSituation; ++line) {
            for (std::size_t place = kPlacesPerLine[situation]; place < kPlacesPerSlotLine;
                 ++place) {
                entries[lineSlot(situation, line, place)] = kNoSlot;
            }
        }
    }

    // An empty sheet whose places that no line of their situation has hold kNoSlot.
    static LineSheet cleared() {
        LineSheet sheet;
        for (std::size_t situation = 0; situation < kPlacesPerLine.size(); ++situation) {
            sheet.markMissingPlaces(situation);
        }
        return sheet;
    }
};

// A count as a list shows it, red when out of range, with the reason for the red in words so
// that the colour is not the only sign.
struct CountText {
    std::string text;
    bool red = false;
    std::string warning;  // "too few", "too many" or empty
    bool operator==(const CountText&) const = default;
};

// The two windows that show the locker room, each with its own marked row.
enum class LockerRoomWindow : std::size_t { Main = 0, Lines = 1 };

// The row a window marks in its locker room list and the game position its selector shows, -1
// for none. Every rebuild or clear of the lists unmarks both, so that no action can hit a player
// who has since moved to the marked row.
struct LockerRoomMark {
    int row = -1;
    int position = -1;
    bool operator==(const LockerRoomMark&) const = default;
};

// The locker room as both windows show it, always the same in both.
struct LockerRoomView {
    std::vector<LeagueText> rows;        // gamebox: row i is entry i
    std::vector<RowMeaning> meanings;    // meanings[i] is what rows[i] shows
    CountText dressed;                   // dressedantal
    std::array<CountText, 5> positions;  // positions(0..4): C, L, R, D, G
    std::array<LockerRoomMark, 2> marks;

    LockerRoomMark& mark(LockerRoomWindow window) {
        return marks[static_cast<std::size_t>(window)];
    }
    const LockerRoomMark& mark(LockerRoomWindow window) const {
        return marks[static_cast<std::size_t>(window)];
    }
    void unmark() { marks = {}; }
    bool operator==(const LockerRoomView&) const = default;
};

// A jersey number being typed into a box of the shown situation, not yet placed.
struct TypedNumber {
    int box = -1;  // 0..14, or the starting goalie box after them; -1 while none is typed
    JerseyTyping typing;
    bool operator==(const TypedNumber&) const = default;
};

// What the Lines window's line boxes show.
struct LinesView {
    int currentSituation = 0;
    std::array<LeagueText, 15> boxes;  // roster(0..14)
    // Whether each box takes a player in the shown situation: roster(0..14), then the starting
    // goalie box, which every situation has.
    std::array<bool, 16> boxEnabled{true, true, true, true, true, true, true, true,
                                    true, true, true, true, true, true, true, true};
    LeagueText goalie;
    TypedNumber typed;
    bool operator==(const LinesView&) const = default;
};

// What a line file holds of a game: the dressed players' numbers and game positions in entry
// order, and the line sheet.
struct GameContent {
    std::vector<std::pair<std::uint8_t, Position>> players;
    LineSheet sheet;
    bool operator==(const GameContent&) const = default;
};

struct GameState {
    GameRoster roster;
    LineSheet sheet;
    LockerRoomView lockerRoom;
    LinesView lines;
    // The game as last written to or loaded from the team's line file, or as a team choice
    // left it empty: a game that differs from it has work that no file keeps.
    GameContent saved;
};

}  // namespace mur
