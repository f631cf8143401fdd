#include "lines/LineKeyboard.h"

#include <utility>

#include "lines/GameSession.h"
#include "lines/LineEditor.h"

namespace mur {

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 5;

}  // namespace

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
    if (columns == 0 && rows == 0) {
        return lineBoxExists(situation, box) ? box : neighbourBox(situation, box, 0, -1);
    }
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
