#include "lines/LineKeyboard.h"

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

}  // namespace mur
