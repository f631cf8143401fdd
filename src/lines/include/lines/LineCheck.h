#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lines/GameState.h"
#include "lines/LineEditor.h"

namespace mur {

// What an item of the live check points at, so that the manager can go there.
struct CheckPlace {
    enum class Kind { LineBox, Goalie, LockerRoom, Nowhere };
    Kind kind = Kind::LockerRoom;
    int situation = -1;  // a line box's situation
    int box = -1;        // a line box (0..14)
    int row = -1;        // a locker room row, -1 for the list as a whole
    bool operator==(const CheckPlace&) const = default;
};

// One thing the check found. A refusal keeps "Make line file" from writing, and carries the
// message the refused write shows ("Error in lines. Did not write to file"); a warning does not.
struct CheckItem {
    std::string_view refusal;  // empty for a warning
    std::string text;          // in UTF-8
    CheckPlace place;

    bool refused() const { return !refusal.empty(); }
    bool operator==(const CheckItem&) const = default;
};

// Everything "Make line file" would refuse, in the order of its rules (empty places situation
// by situation, then the starting goalie; short C, L, R; short D; goalies; dressed players;
// then, as "Error in lines", every number the file would name that is no healthy player of
// `pro`, the chosen team's pro roster: a dressed player, then the line places situation by
// situation, then the starting goalie), followed by the warnings: a player twice in one line,
// on two lines of one situation, a goalie in a skater's place, a number in a line that no
// dressed player wears, a dressed skater on no line of "5 on 5", a game position other than the
// roster position.
std::vector<CheckItem> lineCheckItems(const GameRoster& roster, const LineSheet& sheet,
                                      const RosterRecord& pro);

// The first item of lineCheckItems that keeps "Make line file" from writing; none when the
// file may be written. Its `refusal` is the message of the first rule the game breaks and its
// text the first place or count that breaks it.
std::optional<CheckItem> lineFileRefusal(const GameRoster& roster, const LineSheet& sheet,
                                         const RosterRecord& pro);

// What the check panel and the status line say when the lines hold no refusal.
inline constexpr std::string_view kNothingStopsTheLineFile = "Nothing stops Make line file.";

// What the check panel lists: the items of lineCheckItems, each text after "Refused: " or
// "Warning: " so that the two differ in words, not in colour alone; when nothing is refused,
// first a line that says so, "Nothing stops Make line file.", pointing nowhere.
std::vector<CheckItem> checkPanelItems(const GameRoster& roster, const LineSheet& sheet,
                                       const RosterRecord& pro);

// Whether each situation has a player, or the mark of a missing place, in every slot.
std::array<bool, kSituations> completeSituations(const LineSheet& sheet);

// How the check panel shows one situation beside its button: whether every place is filled,
// the sign that says so ("\u2713" or "\u2717"), the words a tooltip gives ("complete", "places
// empty") and what a screen reader says ("5 on 5: places empty"). In UTF-8.
struct SituationMark {
    bool complete = false;
    std::string sign;
    std::string state;
    std::string name;
    bool operator==(const SituationMark&) const = default;
};

// Everything the Lines window's check panel shows: a mark for each situation and the items.
struct CheckPanelView {
    std::array<SituationMark, kSituations> situations;
    std::vector<CheckItem> items;  // as checkPanelItems gives them
    bool operator==(const CheckPanelView&) const = default;
};
CheckPanelView checkPanelView(const GameState& game, const RosterRecord& pro);

// For each locker room row, where its player stands in situation `situation` ("Line 1, C;
// Line 3, lower D; starting goalie"), empty when nowhere.
std::vector<std::string> placesInSituation(const GameState& game, int situation);

}  // namespace mur
