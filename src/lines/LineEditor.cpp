#include "lines/LineEditor.h"

#include <algorithm>
#include <array>

#include "league/Session.h"
#include "league/TextFields.h"
#include "league/UserPrompt.h"
#include "lines/LockerRoom.h"

namespace mur {

namespace {

constexpr std::size_t kBoxesPerLine = kPlacesPerSlotLine;

// How a line of a situation uses the five boxes C, L, R, D, D of its column: the sheet place
// each box fills, -1 for a box the line has no player for.
struct LineShape {
    std::size_t places;
    std::array<int, kBoxesPerLine> placeOfBox;
};
constexpr LineShape kFivePlayers{5, {0, 1, 2, 3, 4}};
constexpr LineShape kFourPlayers{4, {0, 1, -1, 2, 3}};
constexpr LineShape kThreePlayers{3, {0, -1, -1, 1, 2}};

const LineShape& lineShape(int situation) {
    switch (kPlacesPerLine[static_cast<std::size_t>(situation)]) {
        case 4:
            return kFourPlayers;
        case 3:
            return kThreePlayers;
        default:
            return kFivePlayers;
    }
}

template <typename Iterator>
const GameEntry* entryWearing(Iterator begin, Iterator end, std::uint8_t number) {
    const auto found = std::find_if(begin, end, [number](const GameEntry& entry) {
        return numberValue(entry.numberText) == number;
    });
    return found == end ? nullptr : &*found;
}

// The name columns of a locker room row; empty for a blank row.
std::string nameInRow(const std::string& row) {
    constexpr std::size_t kNameColumn = 3;
    return row.size() > kNameColumn ? row.substr(kNameColumn, league::kPlayerNameSize) : "";
}

std::string boxText(const GameRoster& roster, std::uint8_t number) {
    const GameEntry* entry =
        number == 0 ? nullptr : entryWearing(roster.entries.begin(), roster.entries.end(), number);
    return entry == nullptr ? " " : padPlayerName(entry->playerName);
}

bool isBox(int box) {
    return box >= 0 && box < kLineBoxes;
}

}  // namespace

LineBoxTarget lineBoxTarget(int situation, int box) {
    if (situation < 0 || situation >= kSituations || !isBox(box)) {
        return {};
    }
    const LineShape& shape = lineShape(situation);
    const auto line = static_cast<std::size_t>(box) / kBoxesPerLine;
    const auto row = static_cast<std::size_t>(box) % kBoxesPerLine;
    const int place = shape.placeOfBox[row];
    if (place < 0) {
        return {};
    }
    const std::size_t base = static_cast<std::size_t>(situation) * kSlotsPerSituation;
    LineBoxTarget target{true, base + line * kBoxesPerLine + static_cast<std::size_t>(place), {}};
    // A D box of a short line moves up into a lower place; the places it leaves behind, in
    // every line of the situation, do not exist.
    if (static_cast<std::size_t>(place) != row) {
        for (std::size_t l = 0; l < kLinesPerSituation; ++l) {
            for (std::size_t p = shape.places; p < kBoxesPerLine; ++p) {
                target.noSlots.push_back(base + l * kBoxesPerLine + p);
            }
        }
    }
    return target;
}

void resetLineBoxes(LinesView& lines) {
    lines.boxes = {};
    lines.boxEnabled.fill(true);
}

void showSituation(Session& session, std::size_t first, std::size_t last) {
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

void chooseSituation(Session& session, int situation) {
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

void placeInLine(Session& session, int selectedRow, int box) {
    GameState& game = session.game;
    const GameEntry* entry = entryOfRow(game, selectedRow);
    const LineBoxTarget target = lineBoxTarget(game.lines.currentSituation, box);
    if (entry == nullptr || !target.enabled) {
        return;
    }
    game.lines.boxes[static_cast<std::size_t>(box)] =
        nameInRow(game.lockerRoom.rows[static_cast<std::size_t>(selectedRow)]);
    game.sheet.entries[target.slot] = entry->number;
    for (std::size_t slot : target.noSlots) {
        game.sheet.entries[slot] = kNoSlot;
    }
}

void chooseStartingGoalie(Session& session, UserPrompt& prompt, int selectedRow) {
    GameState& game = session.game;
    const GameEntry* entry = entryOfRow(game, selectedRow);
    if (entry == nullptr) {
        return;
    }
    if (entry->gamePosition != kGoaliePosition) {
        prompt.message("You can not put a skater in goal!");
        return;
    }
    game.lines.goalie = nameInRow(game.lockerRoom.rows[static_cast<std::size_t>(selectedRow)]);
    game.sheet.startingGoalie() = entry->number;
}

}  // namespace mur
