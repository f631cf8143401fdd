/*
 * Checks the chosen team's dressed roster and line sheet before a line file is written, producing
 * CheckItems that either refuse the file or only warn. lineCheckItems runs the checks in a fixed
 * order. Empty places, position counts and numbers off the pro roster carry a refusal message.
 * Players twice on a line or on two lines, players in line places who are undressed or goalies,
 * players on no 5 on 5 line, and position mismatches only get warnings. lineFileRefusal takes the
 * first refusing item, and the check panel view prefixes every item and adds a completeness mark
 * per situation.
 */
#include "lines/LineCheck.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "league/TextFields.h"
#include "lines/LinePlaces.h"

namespace mur {

namespace {

// One existing place of a situation's line: its sheet slot and the box that shows it.
struct LinePlace {
    // Line index within the situation, counted from 0.
    int line;
    // Place index within the line, counted from 0.
    int place;
    // Index of this place in LineSheet::entries.
    std::size_t slot;
    // Box that shows the place, as lineBoxOfPlace gives it.
    int box;
};

// Lists only the places the line has, up to kPlacesPerLine for the situation, in place order.
std::vector<LinePlace> placesOfLine(int situation, int line) {
    std::vector<LinePlace> places;
    const auto s = static_cast<std::size_t>(situation);
    for (int place = 0; place < static_cast<int>(kPlacesPerLine[s]); ++place) {
        places.push_back(
            {line, place,
             lineSlot(s, static_cast<std::size_t>(line), static_cast<std::size_t>(place)),
             lineBoxOfPlace(situation, line, place)});
    }
    return places;
}

// Lines are appended in line order, so every place of an earlier line comes before a later line's
// places; addOnTwoLines relies on this.
std::vector<LinePlace> placesOfSituation(int situation) {
    std::vector<LinePlace> places;
    for (int line = 0; line < static_cast<int>(kLinesPerSituation); ++line) {
        const auto ofLine = placesOfLine(situation, line);
        places.insert(places.end(), ofLine.begin(), ofLine.end());
    }
    return places;
}

// Returns the first entry wearing the number; number 0 can match an empty entry, so callers pass
// only numbers that hold a player or are non-zero.
const GameEntry* dressedWearing(const GameRoster& roster, std::uint8_t number) {
    const auto found = std::find_if(roster.entries.begin(), roster.entries.end(),
                                    [number](const GameEntry& e) { return e.number == number; });
    return found == roster.entries.end() ? nullptr : &*found;
}

// Gives "#n" alone when nobody dressed wears the number, else the number followed by the sentence
// form of his name with trailing spaces cut.
std::string playerWords(const GameRoster& roster, std::uint8_t number) {
    std::string words = "#" + std::to_string(number);
    if (const GameEntry* entry = dressedWearing(roster, number)) {
        std::string name = nameInSentence(entry->playerName);
        name.erase(name.find_last_not_of(' ') + 1);
        words += " " + name;
    }
    return words;
}

// The messages of a refused "Make line file", one per rule, in the order the rules are checked.
constexpr std::string_view kErrorInLines = "Error in lines. Did not write to file";
constexpr std::string_view kShortForwards =
    "To few forwards in one position. Did not write to file";
constexpr std::string_view kShortDefence = "To few defenders. Did not write to file";
constexpr std::string_view kGoalieError = "Goalie error. Must be exactly 2. Did not write to file";
constexpr std::string_view kShortDressed = "Not enough player dressed. Did not write to file";

// Defence and goalie counts have their own messages; every other position falls back to the
// forwards' message.
constexpr std::string_view countRefusal(Position position) {
    switch (position) {
        case Position::D:
            return kShortDefence;
        case Position::G:
            return kGoalieError;
        default:
            return kShortForwards;
    }
}

// Fields a CheckPlace does not use are -1.
CheckPlace boxPlace(int situation, int box) {
    return {CheckPlace::Kind::LineBox, situation, box, -1};
}

CheckPlace rowPlace(std::size_t row) {
    return {CheckPlace::Kind::LockerRoom, -1, -1, static_cast<int>(row)};
}

// The item of an empty place. A place the line lacks is marked when the lower D of a short line
// is placed, which is where the item leads; a sheet taken over from elsewhere may hold 0 there.
CheckItem emptyPlace(int situation, int line, int place) {
    // A negative box means the situation's line has no such place.
    const int box = lineBoxOfPlace(situation, line, place);
    if (box >= 0) {
        return {kErrorInLines, lineBoxWords(situation, box) + " is empty",
                boxPlace(situation, box)};
    }
    // Points at the lower D's box of the line: for line index 1 that is box kPlacesPerSlotLine +
    // 4.
    const int lowerD = line * static_cast<int>(kPlacesPerSlotLine) + 4;
    return {kErrorInLines,
            std::string(kSituationCaptions[static_cast<std::size_t>(situation)]) + ", Line " +
                std::to_string(line + 1) + ", unused place " + std::to_string(place + 1) +
                " is empty",
            boxPlace(situation, lowerD)};
}

void addEmptyPlaces(std::vector<CheckItem>& items, const LineSheet& sheet) {
    for (int s = 0; s < kSituations; ++s) {
        for (int line = 0; line < static_cast<int>(kLinesPerSituation); ++line) {
            // Unlike placesOfLine, this walks every place of the slot line, kPlacesPerSlotLine of
            // them, so a 0 in a place the line lacks is refused too.
            for (int place = 0; place < static_cast<int>(kPlacesPerSlotLine); ++place) {
                const std::size_t slot =
                    lineSlot(static_cast<std::size_t>(s), static_cast<std::size_t>(line),
                             static_cast<std::size_t>(place));
                if (sheet.entries[slot] == 0) {
                    items.push_back(emptyPlace(s, line, place));
                }
            }
        }
    }
    // A starting goalie of 0 is refused on its own, pointing at the goalie field.
    if (sheet.startingGoalie() == 0) {
        items.push_back(
            {kErrorInLines, "No starting goalie", {CheckPlace::Kind::Goalie, -1, -1, -1}});
    }
}

// "Only 2 right wings dressed (3 needed)", "3 goalies dressed (exactly 2 needed)".
std::string countWords(Position position, unsigned count) {
    // A count of 1 takes the singular noun, giving "Only 1" followed by that noun, "dressed" and
    // the minimum needed.
    const unsigned minimum = kPositionMinimums[index(position)];
    const std::string noun =
        std::string(count == 1 ? positionWords(position) : positionPlural(position));
    // Counts above the minimum are worded as needing exactly the minimum.
    if (count > minimum) {
        return std::to_string(count) + " " + noun + " dressed (exactly " + std::to_string(minimum) +
               " needed)";
    }
    const std::string counted = count == 0 ? "No" : "Only " + std::to_string(count);
    return counted + " " + noun + " dressed (" + std::to_string(minimum) + " needed)";
}

void addCounts(std::vector<CheckItem>& items, const GameRoster& roster) {
    // Count items carry a default-constructed CheckPlace rather than a row or a box.
    const CheckPlace lockerRoom{};
    for (const Position position : kPositions) {
        // positionCountOutOfRange decides which counts are wrong; this loop only words them and
        // adds them.
        if (positionCountOutOfRange(position, roster.count(position))) {
            items.push_back(
                {countRefusal(position), countWords(position, roster.count(position)), lockerRoom});
        }
    }
    // Any dressed count other than kGameEntries, too many or too few, is refused with the same
    // message.
    if (roster.dressedCount != kGameEntries) {
        const std::string players = roster.dressedCount == 1 ? " player" : " players";
        items.push_back({kShortDressed,
                         std::to_string(roster.dressedCount) + players + " dressed (" +
                             std::to_string(kGameEntries) + " needed)",
                         lockerRoom});
    }
}

// Whether a healthy player of the pro roster wears `number`: the first slot that wears it, as
// the rebuild finds him, holds a player who is not injured.
bool healthyProWearing(const RosterRecord& pro, std::uint8_t number) {
    // Only the first slot wearing the number is looked at, so a healthy second wearer does not
    // count.
    const auto slot = pro.slotWearing(number);
    return slot && pro.slots[*slot].injury() == 0;
}

// Why a dressed entry is no healthy pro player, empty when he is one: nobody healthy wears his
// number, or another player does (one brought up since and given it).
std::string dressedOffTheProRoster(const GameEntry& entry, const RosterRecord& pro) {
    const std::string number = std::to_string(entry.number);
    const std::string name = trimmed(nameInSentence(entry.playerName));
    const std::string words = "#" + number + (name.empty() ? "" : " " + name);
    // Covers both cases: no pro slot wears the number, or the one that does holds an injured
    // player.
    if (!healthyProWearing(pro, entry.number)) {
        return words + " is dressed, but no healthy pro player wears number " + number;
    }
    // healthyProWearing has just passed, so slotWearing found a slot for this number.
    const RosterSlot& wearer = pro.slots[*pro.slotWearing(entry.number)];
    // An entry with no name filled in is accepted on its number alone; only a different filled
    // name is refused.
    if (isFilledField(entry.playerName) && wearer.playerName != entry.playerName) {
        return words + " is dressed, but number " + number + " is " +
               trimmed(nameInSentence(wearer.playerName)) + "'s in the pro roster";
    }
    return {};
}

// The line file names its players by number alone, so every number it would name must be a
// healthy pro player's: a player sent to the farm or injured since he was placed must not be
// handed in, whatever else the game holds.
void addNumbersOffTheProRoster(std::vector<CheckItem>& items, const GameRoster& roster,
                               const LineSheet& sheet, const RosterRecord& pro) {
    for (std::size_t row = 0; row < roster.entries.size(); ++row) {
        const GameEntry& entry = roster.entries[row];
        // Empty rows of the game roster are skipped.
        if (entry.number == 0) {
            continue;
        }
        if (std::string why = dressedOffTheProRoster(entry, pro); !why.empty()) {
            items.push_back({kErrorInLines, std::move(why), rowPlace(row)});
        }
    }
    // Numbers that hold no player, such as empty places, are left to addEmptyPlaces.
    const auto offTheRoster = [&pro](std::uint8_t number) {
        return holdsPlayer(number) && !healthyProWearing(pro, number);
    };
    const auto wornByNobody = [](std::uint8_t number) {
        return ": no healthy pro player wears number " + std::to_string(number);
    };
    for (int s = 0; s < kSituations; ++s) {
        // Only places the lines have are walked, so a player number in an unused place is not
        // reported here.
        for (const LinePlace& place : placesOfSituation(s)) {
            const std::uint8_t number = sheet.entries[place.slot];
            if (offTheRoster(number)) {
                items.push_back({kErrorInLines, lineBoxWords(s, place.box) + wornByNobody(number),
                                 boxPlace(s, place.box)});
            }
        }
    }
    if (offTheRoster(sheet.startingGoalie())) {
        items.push_back({kErrorInLines,
                         "Starting goalie" + wornByNobody(sheet.startingGoalie()),
                         {CheckPlace::Kind::Goalie, -1, -1, -1}});
    }
}

void addTwiceInALine(std::vector<CheckItem>& items, const GameRoster& roster,
                     const LineSheet& sheet) {
    for (int s = 0; s < kSituations; ++s) {
        for (int line = 0; line < static_cast<int>(kLinesPerSituation); ++line) {
            const auto places = placesOfLine(s, line);
            // Each place is compared only with the earlier places of its line, so a player listed
            // three times gives two items, one at each repeat.
            for (auto later = places.begin(); later != places.end(); ++later) {
                const std::uint8_t number = sheet.entries[later->slot];
                const bool seenBefore =
                    std::any_of(places.begin(), later, [&](const LinePlace& earlier) {
                        return sheet.entries[earlier.slot] == number;
                    });
                if (holdsPlayer(number) && seenBefore) {
                    // The item gets no refusal message, so it only warns.
                    items.push_back({{},
                                     std::string(kSituationCaptions[static_cast<std::size_t>(s)]) +
                                         ", Line " + std::to_string(line + 1) + ": " +
                                         playerWords(roster, number) + " plays twice",
                                     boxPlace(s, later->box)});
                }
            }
        }
    }
}

void addOnTwoLines(std::vector<CheckItem>& items, const GameRoster& roster,
                   const LineSheet& sheet) {
    for (int s = 0; s < kSituations; ++s) {
        const auto places = placesOfSituation(s);
        for (auto it = places.begin(); it != places.end(); ++it) {
            const std::uint8_t number = sheet.entries[it->slot];
            const auto firstOnItsLine = [&](const LinePlace& p) {
                return p.line == it->line && sheet.entries[p.slot] == number;
            };
            const auto onAnEarlierLine = [&](const LinePlace& p) {
                return p.line < it->line && sheet.entries[p.slot] == number;
            };
            // Once per line that repeats a player of an earlier line, at its first box holding him.
            const auto earlier = std::find_if(places.begin(), it, onAnEarlierLine);
            if (!holdsPlayer(number) || earlier == it ||
                std::find_if(places.begin(), it, firstOnItsLine) != it) {
                continue;
            }
            items.push_back({{},
                             std::string(kSituationCaptions[static_cast<std::size_t>(s)]) + ": " +
                                 playerWords(roster, number) + " plays on Line " +
                                 std::to_string(earlier->line + 1) + " and Line " +
                                 std::to_string(it->line + 1),
                             boxPlace(s, it->box)});
        }
    }
}

void addWrongPlayersInLines(std::vector<CheckItem>& items, const GameRoster& roster,
                            const LineSheet& sheet) {
    // Not-dressed items are held back and appended after the loop, so every goalie warning comes
    // before them.
    std::vector<CheckItem> notDressed;
    for (int s = 0; s < kSituations; ++s) {
        for (const LinePlace& place : placesOfSituation(s)) {
            const std::uint8_t number = sheet.entries[place.slot];
            const GameEntry* entry = dressedWearing(roster, number);
            if (!holdsPlayer(number)) {
                continue;
            }
            if (entry == nullptr) {
                notDressed.push_back({{},
                                      lineBoxWords(s, place.box) + ": number " +
                                          std::to_string(number) + " is not dressed",
                                      boxPlace(s, place.box)});
            } else if (entry->gamePosition == Position::G) {
                items.push_back({{},
                                 lineBoxWords(s, place.box) + ": " + playerWords(roster, number) +
                                     " is a goalie",
                                 boxPlace(s, place.box)});
            }
        }
    }
    items.insert(items.end(), notDressed.begin(), notDressed.end());
}

void addDressedPlayers(std::vector<CheckItem>& items, const GameRoster& roster,
                       const LineSheet& sheet) {
    // Situation 0 is the one the message calls 5 on 5; only its line places count as playing on a
    // line.
    const auto fiveOnFive = placesOfSituation(0);
    for (std::size_t row = 0; row < roster.entries.size(); ++row) {
        const GameEntry& entry = roster.entries[row];
        const bool onALine =
            std::any_of(fiveOnFive.begin(), fiveOnFive.end(),
                        [&](const LinePlace& p) { return sheet.entries[p.slot] == entry.number; });
        // Goalies are exempt because they play on no line, and empty rows are skipped even when
        // some place holds 0.
        if (entry.number != 0 && entry.gamePosition != Position::G && !onALine) {
            items.push_back({{},
                             playerWords(roster, entry.number) + " plays on no line of 5 on 5",
                             rowPlace(row)});
        }
    }
    for (std::size_t row = 0; row < roster.entries.size(); ++row) {
        const GameEntry& entry = roster.entries[row];
        // Only entries that have a roster position are compared with their game position.
        if (entry.number != 0 && entry.rosterPosition &&
            *entry.rosterPosition != entry.gamePosition) {
            items.push_back({{},
                             playerWords(roster, entry.number) + " plays " +
                                 positionLetter(entry.gamePosition) + ", his roster position is " +
                                 positionLetter(entry.rosterPosition),
                             rowPlace(row)});
        }
    }
}

}  // namespace

std::vector<CheckItem> lineCheckItems(const GameRoster& roster, const LineSheet& sheet,
                                      const RosterRecord& pro) {
    std::vector<CheckItem> items;
    // The order decides which refusal lineFileRefusal reports: an empty place comes before a bad
    // count, which comes before a number off the pro roster.
    addEmptyPlaces(items, sheet);
    addCounts(items, roster);
    addNumbersOffTheProRoster(items, roster, sheet, pro);
    addTwiceInALine(items, roster, sheet);
    addOnTwoLines(items, roster, sheet);
    addWrongPlayersInLines(items, roster, sheet);
    addDressedPlayers(items, roster, sheet);
    return items;
}

std::optional<CheckItem> lineFileRefusal(const GameRoster& roster, const LineSheet& sheet,
                                         const RosterRecord& pro) {
    auto items = lineCheckItems(roster, sheet, pro);
    // Returns the first refusing item in check order; nothing when every item only warns or there
    // are no items.
    const auto first = std::find_if(items.begin(), items.end(), std::mem_fn(&CheckItem::refused));
    return first == items.end() ? std::nullopt : std::optional(std::move(*first));
}

std::vector<CheckItem> checkPanelItems(const GameRoster& roster, const LineSheet& sheet,
                                       const RosterRecord& pro) {
    std::vector<CheckItem> items = lineCheckItems(roster, sheet, pro);
    for (CheckItem& item : items) {
        // The prefixes are added before the all-clear text is inserted, so that text carries none.
        item.text.insert(0, item.refused() ? "Refused: " : "Warning: ");
    }
    // Only when nothing refuses is the all-clear text put first, ahead of any warnings.
    if (std::none_of(items.begin(), items.end(), std::mem_fn(&CheckItem::refused))) {
        items.insert(
            items.begin(),
            {{}, std::string(kNothingStopsTheLineFile), {CheckPlace::Kind::Nowhere, -1, -1, -1}});
    }
    return items;
}

std::array<bool, kSituations> completeSituations(const LineSheet& sheet) {
    std::array<bool, kSituations> complete{};
    for (std::size_t s = 0; s < complete.size(); ++s) {
        // Each situation owns kSlotsPerSituation consecutive sheet slots, starting at s times that
        // count.
        const auto first =
            sheet.entries.begin() + static_cast<std::ptrdiff_t>(s * kSlotsPerSituation);
        // A situation is complete when none of its slots holds 0.
        complete[s] = std::find(first, first + kSlotsPerSituation, 0) ==
                      first + static_cast<std::ptrdiff_t>(kSlotsPerSituation);
    }
    return complete;
}

CheckPanelView checkPanelView(const GameState& game, const RosterRecord& pro) {
    CheckPanelView view;
    const auto complete = completeSituations(game.sheet);
    for (std::size_t s = 0; s < view.situations.size(); ++s) {
        const std::string state = complete[s] ? "complete" : "places empty";
        // Each situation gets its flag, one of two marks chosen by that flag, the state word and a
        // caption line.
        view.situations[s] = {complete[s], complete[s] ? "\xE2\x9C\x93" : "\xE2\x9C\x97", state,
                              std::string(kSituationCaptions[s]) + ": " + state};
    }
    view.items = checkPanelItems(game.roster, game.sheet, pro);
    return view;
}

std::vector<std::string> placesInSituation(const GameState& game, int situation) {
    // Sized by the locker room's rows, which can outnumber the roster's entries; rows without an
    // entry stay empty.
    std::vector<std::string> where(game.lockerRoom.rows.size());
    // An out-of-range situation leaves every row empty.
    if (situation < 0 || situation >= kSituations) {
        return where;
    }
    const auto places = placesOfSituation(situation);
    for (std::size_t row = 0; row < where.size() && row < game.roster.entries.size(); ++row) {
        const std::uint8_t number = game.roster.entries[row].number;
        if (number == 0) {
            continue;
        }
        std::string& text = where[row];
        for (const LinePlace& place : places) {
            if (game.sheet.entries[place.slot] == number) {
                // A player on several places gets each box's words joined by "; ", then "starting
                // goalie" if he is the starting goalie.
                text += (text.empty() ? "" : "; ") + lineBoxWords(situation, place.box);
            }
        }
        if (game.sheet.startingGoalie() == number) {
            text += (text.empty() ? "" : "; ") + std::string("starting goalie");
        }
    }
    return where;
}

}  // namespace mur
