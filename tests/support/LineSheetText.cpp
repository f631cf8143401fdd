/*
 * Turns one situation of a line sheet into a single string for comparing in expectations.
 */
#include "support/LineSheetText.h"

namespace mur::test {

std::string situationText(const LineSheet& sheet, std::size_t situation) {
    std::string text;
    for (std::size_t line = 0; line < kLinesPerSituation; ++line) {
        if (line > 0) {
            text += " | ";
        }
        for (std::size_t place = 0; place < kPlacesPerSlotLine; ++place) {
            const std::uint8_t value = sheet.entries[lineSlot(situation, line, place)];
            // kNoSlot prints as "-" and other values as numbers; places are parted by a space and
            // lines by " | ".
            text += (place > 0 ? " " : "") + (value == kNoSlot ? "-" : std::to_string(value));
        }
    }
    return text;
}

}  // namespace mur::test
