#include "lines/LineEditor.h"

#include <algorithm>
#include <array>

#include "league/ActionStatus.h"
#include "league/TextFields.h"
#include "league/UserPrompt.h"
#include "lines/GameHistory.h"
#include "lines/GameSession.h"
#include "lines/LineKeyboard.h"
#include "lines/LinePlaces.h"
#include "lines/LockerRoom.h"

namespace mur {

namespace {

constexpr std::size_t kBoxesPerLine = kPlacesPerSlotLine;

template <typename Iterator>
const GameEntry* entryWearing(Iterator begin, Iterator end, std::uint8_t number) {
    const auto found = std::find_if(
        begin, end, [number](const GameEntry& entry) { return entry.number == number; });
    return found == end ? nullptr : &*found;
}

// The name a box shows for an entry, as its locker room row shows it; empty for a free entry.
LeagueText boxName(const GameEntry& entry) {
    return entry.number == 0 ? LeagueText() : padPlayerName(entry.playerName);
}

LeagueText boxText(const GameRoster& roster, std::uint8_t number) {
    const GameEntry* entry =
        number == 0 ? nullptr : entryWearing(roster.entries.begin(), roster.entries.end(), number);
    return entry == nullptr ? LeagueText(" ") : padPlayerName(entry->playerName);
}

bool isBox(int box) {
    return box >= 0 && box < kLineBoxes;
}

// Where a click on a line box puts the selected player's number.
struct LineBoxTarget {
    bool enabled = false;              // the box takes part in the situation
    std::size_t slot = 0;              // the line sheet slot it fills
    std::vector<std::size_t> noSlots;  // places of the situation that the click marks missing
};

// The line sheet place of box `box` (0..14) in situation `situation` (0..5), as
// placeOfBoxRow gives it. A D box of a short line also marks the line's missing places.
LineBoxTarget lineBoxTarget(int situation, int box) {
    if (situation < 0 || situation >= kSituations || !isBox(box)) {
        return {};
    }
    const auto s = static_cast<std::size_t>(situation);
    const auto line = static_cast<std::size_t>(box) / kBoxesPerLine;
    const auto row = static_cast<std::size_t>(box) % kBoxesPerLine;
    const auto place = placeOfBoxRow(s, row);
    if (!place) {
        return {};
    }
    LineBoxTarget target{true, lineSlot(s, line, *place), {}};
    // A D box of a short line moves up into a lower place; the places it leaves behind, in
    // every line of the situation, do not exist.
    if (*place != row) {
        for (std::size_t l = 0; l < kLinesPerSituation; ++l) {
            for (std::size_t p = kPlacesPerLine[s]; p < kBoxesPerLine; ++p) {
                target.noSlots.push_back(lineSlot(s, l, p));
            }
        }
    }
    return target;
}

// Empties and enables every line box. A number still being typed belonged to a box of the
// situation shown before, so it goes too.
void resetLineBoxes(LinesView& lines) {
    lines.boxes = {};
    lines.boxEnabled.fill(true);
    lines.typed = {};
}

// Shows slots `first` to `last` of the line sheet in the enabled boxes, in order, skipping the
// missing places; a slot whose number no game roster entry wears shows a blank. Then shows the
// starting goalie's name, if an entry wears his number.
void showSituation(GameSession& session, std::size_t first, std::size_t last) {
    GameState& game = session.game;
    LinesView& lines = game.lines;
    std::size_t box = 0;
    for (std::size_t i = first; i <= last && i < kLineSlots; ++i) {
        const std::uint8_t number = game.sheet.entries[i];
        if (number == kNoSlot) {
            continue;
        }
        // A slot passes over at most two boxes the situation lacks (the L and R of a
        // three-player line).
        for (int skipped = 0; skipped < 2 && box < lines.boxes.size() && !lines.boxEnabled[box];
             ++skipped) {
            ++box;
        }
        // Sheets not written by this tool may lack their missing places and run out of boxes.
        if (box < lines.boxes.size()) {
            lines.boxes[box] = boxText(game.roster, number);
        }
        ++box;
    }
    const std::uint8_t goalie = game.sheet.startingGoalie();
    const auto& entries = game.roster.entries;
    const GameEntry* entry =
        goalie == 0 ? nullptr : entryWearing(entries.rbegin(), entries.rend(), goalie);
    if (entry != nullptr) {
        lines.goalie = padPlayerName(entry->playerName);
    }
}

}  // namespace

void chooseSituation(GameSession& session, int situation) {
    if (situation < 0 || situation >= kSituations) {
        return;
    }
    LinesView& lines = session.game.lines;
    resetLineBoxes(lines);
    lines.currentSituation = situation;
    for (int box = 0; box < kLineBoxes; ++box) {
        lines.boxEnabled[static_cast<std::size_t>(box)] = lineBoxTarget(situation, box).enabled;
    }
    const std::size_t first = static_cast<std::size_t>(situation) * kSlotsPerSituation;
    showSituation(session, first, first + kSlotsPerSituation - 1);
}

void placeInLine(GameSession& session, int selectedRow, int box) {
    GameState& game = session.game;
    const GameEntry* entry = entryOfRow(game, selectedRow);
    const LineBoxTarget target = lineBoxTarget(game.lines.currentSituation, box);
    if (entry == nullptr || !target.enabled) {
        return;
    }
    const GameChange change(session, "Place " + playerWords(entry->playerName));
    game.lines.boxes[static_cast<std::size_t>(box)] = boxName(*entry);
    game.sheet.entries[target.slot] = entry->number;
    for (std::size_t slot : target.noSlots) {
        game.sheet.entries[slot] = kNoSlot;
    }
}

bool lineBoxExists(int situation, int box) {
    return lineBoxTarget(situation, box).enabled;
}

int lineBoxOfPlace(int situation, int line, int place) {
    if (situation < 0 || situation >= kSituations || line < 0 ||
        line >= static_cast<int>(kLinesPerSituation) || place < 0) {
        return -1;
    }
    const auto row =
        boxRowOfPlace(static_cast<std::size_t>(situation), static_cast<std::size_t>(place));
    return row ? line * static_cast<int>(kBoxesPerLine) + static_cast<int>(*row) : -1;
}

namespace {

// "5 on 4, Line 2, R"; "…, right wing" for a screen reader.
std::string boxPlaceWords(int situation, int box, RowNaming naming) {
    return std::string(kSituationCaptions[static_cast<std::size_t>(situation)]) + ", Line " +
           std::to_string(box / static_cast<int>(kBoxesPerLine) + 1) + ", " +
           boxRowName(static_cast<std::size_t>(box) % kBoxesPerLine, naming);
}

}  // namespace

std::string lineBoxWords(int situation, int box) {
    if (situation < 0 || situation >= kSituations || !isBox(box)) {
        return {};
    }
    return boxPlaceWords(situation, box, RowNaming::Letter);
}

namespace {

constexpr std::string_view kSkaterInGoal = "You can not put a skater in goal!";

void makeStartingGoalie(GameSession& session, const GameEntry& entry) {
    const GameChange change(session, "Starting goalie " + playerWords(entry.playerName));
    session.game.lines.goalie = boxName(entry);
    session.game.sheet.startingGoalie() = entry.number;
}

// Who a box holds, as lineBoxName says it: "9 Ames", "empty", "number 9, not dressed".
std::string occupantWords(const GameState& game, std::uint8_t number) {
    if (!holdsPlayer(number)) {
        return "empty";
    }
    const auto& entries = game.roster.entries;
    const GameEntry* entry = entryWearing(entries.begin(), entries.end(), number);
    return entry == nullptr ? "number " + std::to_string(number) + ", not dressed"
                            : std::to_string(number) + " " + playerWords(entry->playerName);
}

}  // namespace

std::string lineBoxName(const GameState& game, int box) {
    const LinesView& lines = game.lines;
    const int situation = lines.currentSituation;
    std::string place = "Starting goalie";
    std::uint8_t number = game.sheet.startingGoalie();
    if (box != kGoalieBox) {
        if (!isBox(box) || situation < 0 || situation >= kSituations) {
            return {};
        }
        const LineBoxTarget target = lineBoxTarget(situation, box);
        // The places spelled out as a screen reader should say them.
        place = boxPlaceWords(situation, box, RowNaming::Words);
        if (!target.enabled) {
            return place + ": no such place";
        }
        number = game.sheet.entries[target.slot];
    }
    if (typingNumber(lines) && lines.typed.box == box) {
        return place + ": typing number " + lines.typed.typing.digits();
    }
    return place + ": " + occupantWords(game, number);
}

void chooseStartingGoalie(GameSession& session, UserPrompt& prompt, int selectedRow) {
    const GameEntry* entry = entryOfRow(session.game, selectedRow);
    if (entry == nullptr) {
        return;
    }
    if (entry->gamePosition != Position::G) {
        prompt.message(std::string(kSkaterInGoal));
        return;
    }
    makeStartingGoalie(session, *entry);
}

namespace {

// The locker room row of the dressed player who wears `number`, or -1.
int rowWearing(const GameState& game, int number) {
    for (std::size_t row = 0; row < game.lockerRoom.rows.size(); ++row) {
        const GameEntry* entry = entryOfRow(game, static_cast<int>(row));
        if (number != 0 && entry != nullptr && entry->number == number) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

// Puts `number` into a box of the shown situation as a click would, its name drawn as the
// situation's redraw draws it.
void setLineBox(GameState& game, const LineBoxTarget& target, int box, std::uint8_t number) {
    game.sheet.entries[target.slot] = number;
    for (std::size_t slot : target.noSlots) {
        game.sheet.entries[slot] = kNoSlot;
    }
    game.lines.boxes[static_cast<std::size_t>(box)] = boxText(game.roster, number);
}

}  // namespace

void placeNumberInLine(GameSession& session, UserPrompt& prompt, int number, int box) {
    const int row = rowWearing(session.game, number);
    if (row < 0) {
        prompt.message("No dressed player wears number " + std::to_string(number));
        return;
    }
    if (box == kGoalieBox) {
        chooseStartingGoalie(session, prompt, row);
    } else {
        placeInLine(session, row, box);
    }
}

void emptyLineBox(GameSession& session, int box) {
    GameState& game = session.game;
    GameChange change(session);
    if (box == kGoalieBox) {
        change.name("Empty the starting goalie");
        game.sheet.startingGoalie() = 0;
        game.lines.goalie = LeagueText();
        return;
    }
    const LineBoxTarget target = lineBoxTarget(game.lines.currentSituation, box);
    if (target.enabled) {
        change.name("Empty " + lineBoxWords(game.lines.currentSituation, box));
        game.sheet.entries[target.slot] = 0;
        game.lines.boxes[static_cast<std::size_t>(box)] = LeagueText(" ");
    }
}

namespace {

// "4 on 4 has no R in its lines (C, L, D, D)".
std::string missingPlaceWords(int situation, int box) {
    const auto s = static_cast<std::size_t>(situation);
    std::string letters;
    for (std::size_t place = 0; place < kPlacesPerLine[s]; ++place) {
        letters +=
            (letters.empty() ? "" : ", ") + std::string(1, positionLetter(placePosition(s, place)));
    }
    return std::string(kSituationCaptions[s]) + " has no " +
           std::string(
               1, positionLetter(kBoxPositions[static_cast<std::size_t>(box) % kBoxesPerLine])) +
           " in its lines (" + letters + ")";
}

DropVerdict takeRowDrop(const GameState& game, int row, int box) {
    const GameEntry* entry = entryOfRow(game, row);
    if (entry == nullptr) {
        return {};
    }
    if (box == kGoalieBox && entry->gamePosition != Position::G) {
        return {false, std::string(kSkaterInGoal)};
    }
    return {true, {}};
}

DropVerdict takeBoxDrop(const GameState& game, int from, int to) {
    const int situation = game.lines.currentSituation;
    const LineBoxTarget source = lineBoxTarget(situation, from);
    if (!source.enabled || from == to) {
        return {};
    }
    if (to == kGoalieBox) {
        return {false, "Only a player marked in the locker room can be made the starting goalie"};
    }
    if (!mayDragFrom(game, from)) {
        return {false, lineBoxWords(situation, from) + " is empty: there is no player to move"};
    }
    return {true, {}};
}

// Swaps the players of two boxes of the shown situation that dropVerdict lets a drag swap.
void swapLineBoxes(GameSession& session, int from, int to) {
    GameState& game = session.game;
    const int situation = game.lines.currentSituation;
    const LineBoxTarget source = lineBoxTarget(situation, from);
    const LineBoxTarget target = lineBoxTarget(situation, to);
    const std::uint8_t moving = game.sheet.entries[source.slot];
    const std::uint8_t displaced = game.sheet.entries[target.slot];
    const GameChange change(session, "Move " + playerWords(boxText(game.roster, moving)));
    setLineBox(game, target, to, moving);
    setLineBox(game, source, from, displaced);
}

}  // namespace

DropVerdict dropVerdict(const GameState& game, DragSource source, int box) {
    const int situation = game.lines.currentSituation;
    if (situation < 0 || situation >= kSituations || (box != kGoalieBox && !isBox(box))) {
        return {};
    }
    if (box != kGoalieBox && !lineBoxTarget(situation, box).enabled) {
        return {false, missingPlaceWords(situation, box)};
    }
    return source.kind == DragSource::Kind::Row ? takeRowDrop(game, source.index, box)
                                                : takeBoxDrop(game, source.index, box);
}

bool mayDragFrom(const GameState& game, int box) {
    const LineBoxTarget source = lineBoxTarget(game.lines.currentSituation, box);
    return source.enabled && holdsPlayer(game.sheet.entries[source.slot]);
}

DragOver dragOverLineBox(GameSession& session, DragSource source, int box) {
    const DropVerdict verdict = dropVerdict(session.game, source, box);
    const bool tell =
        !verdict.taken && !verdict.reason.empty() && session.status.text != verdict.reason;
    if (tell) {
        tellStatus(session.status, verdict.reason);
    }
    return {verdict.taken, tell};
}

bool dropOnLineBox(GameSession& session, DragSource source, int box) {
    const DropVerdict verdict = dropVerdict(session.game, source, box);
    if (!verdict.taken) {
        if (!verdict.reason.empty()) {
            tellStatus(session.status, verdict.reason);
        }
        return false;
    }
    if (source.kind == DragSource::Kind::Box) {
        swapLineBoxes(session, source.index, box);
    } else if (box == kGoalieBox) {
        makeStartingGoalie(session, *entryOfRow(session.game, source.index));
    } else {
        placeInLine(session, source.index, box);
    }
    return true;
}

}  // namespace mur
