#include "lines/LinePlaces.h"

namespace mur {

std::string boxRowName(std::size_t row, RowNaming naming) {
    const Position position = kBoxPositions.at(row);
    if (position == Position::D) {
        // Box row `row` shows place `row` of a five-player line, as in "5 on 5".
        return placeRank(0, row) == 0 ? "upper D" : "lower D";
    }
    return naming == RowNaming::Letter ? std::string(1, positionLetter(position))
                                       : std::string(positionWords(position));
}

}  // namespace mur
