/*
 * Turns key presses in the lines window into meanings, and carries out number typing and arrow
 * movement among the line boxes. A typed number waits in session.game.lines.typed with its box
 * until another box is typed into, its pause ends, a placing key comes or it is dropped;
 * placeTypedNumber then hands it to placeNumberInLine. neighbourBox moves focus over a grid of
 * boxes, skipping those the situation lacks, with the goalie box to the right of the last column.
 * lineBoxText shows the waiting digits in place of the box's own text.
 */
#include "lines/LineKeyboard.h"

#include <utility>

#include "league/JerseyTyping.h"
#include "lines/GameSession.h"
#include "lines/LineEditor.h"

namespace mur {

namespace {

// Boxes are numbered column by column, box = column * kRows + row, so box 7 is column 1, row 2.
constexpr int kColumns = 3;
constexpr int kRows = 5;

// What a key does to a number being typed, whether one waits or not.
enum class TypingKey { None, Digit, Place, Drop };

TypingKey typingKey(const LineKeyPress& key) {
    // A key with the command modifier types nothing, and a digit is recognised by its text before
    // the key's name is looked at.
    if (key.command) {
        return TypingKey::None;
    }
    if (typedDigit(key.text)) {
        return TypingKey::Digit;
    }
    switch (key.name) {
        case KeyName::Enter:
        case KeyName::Space:
            return TypingKey::Place;
        case KeyName::Escape:
        case KeyName::Delete:
        case KeyName::Backspace:
            return TypingKey::Drop;
        default:
            return TypingKey::None;
    }
}

// The arrow of a key as (columns, rows), or (0, 0) for another key.
std::pair<int, int> arrow(KeyName name) {
    switch (name) {
        case KeyName::Left:
            return {-1, 0};
        case KeyName::Right:
            return {1, 0};
        case KeyName::Up:
            return {0, -1};
        case KeyName::Down:
            return {0, 1};
        default:
            return {0, 0};
    }
}

LineKeyMeaning arrowMeaning(const LinesView& lines, int box, const LineKeyPress& key) {
    const auto [columns, rows] = arrow(key.name);
    if (key.command || (columns == 0 && rows == 0)) {
        return {};
    }
    return {LineKeyMeaning::Action::Focus, -1,
            neighbourBox(lines.currentSituation, box, columns, rows)};
}

}  // namespace

LineKeyMeaning lineKeyMeaning(const LinesView& lines, int box, const LineKeyPress& key) {
    using Action = LineKeyMeaning::Action;
    const bool typing = typingNumber(lines);
    switch (typingKey(key)) {
        case TypingKey::Digit:
            return {Action::TypeDigit, *typedDigit(key.text), -1};
        case TypingKey::Place:
            // With no number waiting, Enter and Space act as a click on the box, Escape passes,
            // and Delete and Backspace empty the box.
            return {typing ? Action::PlaceTyped : Action::ClickBox, -1, -1};
        case TypingKey::Drop:
            if (typing) {
                return {Action::DropTyped, -1, -1};
            }
            return {key.name == KeyName::Escape ? Action::Pass : Action::EmptyBox, -1, -1};
        case TypingKey::None:
            break;
    }
    return arrowMeaning(lines, box, key);
}

bool keyPlacesTypedNumber(const LineKeyPress& key) {
    // Every key except a bare modifier that is not a digit, placing or dropping key, arrows and
    // command keys included, places a waiting number first.
    return key.name != KeyName::Modifier && typingKey(key) == TypingKey::None;
}

int neighbourBox(int situation, int box, int columns, int rows) {
    if (box == kGoalieBox) {
        // Only the way back to the lines leads anywhere from the goalie box.
        return columns < 0 ? neighbourBox(situation, (kColumns - 1) * kRows, 0, 0) : box;
    }
    if (box < 0 || box >= kLineBoxes) {
        return box;
    }
    int column = box / kRows;
    int row = box % kRows;
    // With no step, a box the situation lacks gives way to the nearest existing box above it in
    // its column, or stays itself when there is none.
    if (columns == 0 && rows == 0) {
        return lineBoxExists(situation, box) ? box : neighbourBox(situation, box, 0, -1);
    }
    // Steps until it reaches an existing box: from box 12 (column 2, row 2), Right reaches column
    // 3 and so the goalie box; a step off the grid returns the starting box.
    while (true) {
        column += columns;
        row += rows;
        if (column == kColumns && rows == 0) {
            return kGoalieBox;
        }
        if (column < 0 || column >= kColumns || row < 0 || row >= kRows) {
            return box;
        }
        if (lineBoxExists(situation, column * kRows + row)) {
            return column * kRows + row;
        }
    }
}

void typeLineDigit(GameSession& session, UserPrompt& prompt, int box, int digit,
                   std::int64_t nowMs) {
    const TypedNumber& waiting = session.game.lines.typed;
    // A waiting number in another box, or one whose typing pause has ended, is placed before this
    // digit starts a new number.
    if (typingNumber(session.game.lines) &&
        (waiting.box != box || waiting.typing.pauseEnded(nowMs))) {
        placeTypedNumber(session, prompt);
    }
    TypedNumber& typed = session.game.lines.typed;
    typed.box = box;
    typed.typing.type(digit, nowMs);
}

void placeTypedNumber(GameSession& session, UserPrompt& prompt) {
    if (!typingNumber(session.game.lines)) {
        return;
    }
    // Taken off before it is placed, so that the message a refusal shows finds nothing waiting.
    const TypedNumber typed = std::exchange(session.game.lines.typed, {});
    placeNumberInLine(session, prompt, typed.typing.number(), typed.box);
}

void dropTypedNumber(GameSession& session) {
    session.game.lines.typed = {};
}

bool typingNumber(const LinesView& lines) {
    return lines.typed.box >= 0 && !lines.typed.typing.digits().empty();
}

LeagueText lineBoxText(const LinesView& lines, int box) {
    if (typingNumber(lines) && lines.typed.box == box) {
        return LeagueText("#" + lines.typed.typing.digits());
    }
    return box == kGoalieBox ? lines.goalie : lines.boxes.at(static_cast<std::size_t>(box));
}

}  // namespace mur
