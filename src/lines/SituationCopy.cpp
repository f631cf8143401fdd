/*
 * Copies the players of one situation's lines onto another's. copiedPlaces pairs each place of the
 * target with the source place holding the same position and rank in the same line; copyLines
 * applies those pairs to a sheet and reports whether a placed player was overwritten.
 * copySituation works on a copy of the sheet, asks only when something would be replaced, then
 * commits it inside one GameChange and redraws.
 */
#include "lines/SituationCopy.h"

#include "league/UserPrompt.h"
#include "lines/GameSession.h"
#include "lines/LineEditor.h"
#include "lines/LinePlaces.h"

namespace mur {

namespace {

bool isSituation(int situation) {
    return situation >= 0 && situation < kSituations;
}

}  // namespace

// A target place without a position, or without a matching source place, gets no pair and keeps
// what it held.
std::vector<std::pair<std::size_t, std::size_t>> copiedPlaces(std::size_t from, std::size_t to) {
    std::vector<std::pair<std::size_t, std::size_t>> places;
    for (std::size_t line = 0; line < kLinesPerSituation; ++line) {
        for (std::size_t place = 0; place < kPlacesPerSlotLine; ++place) {
            const auto position = placePosition(to, place);
            const auto source =
                position ? placeOf(from, *position, placeRank(to, place)) : std::nullopt;
            if (source) {
                places.emplace_back(lineSlot(to, line, place), lineSlot(from, line, *source));
            }
        }
    }
    return places;
}

bool copyLines(LineSheet& sheet, std::size_t from, std::size_t to) {
    bool replaced = false;
    for (const auto& [target, source] : copiedPlaces(from, to)) {
        const std::uint8_t player = sheet.entries[source];
        // Empty source places are skipped, so they never clear a target that holds a player.
        if (!holdsPlayer(player)) {
            continue;
        }
        replaced =
            replaced || (holdsPlayer(sheet.entries[target]) && sheet.entries[target] != player);
        sheet.entries[target] = player;
    }
    // Re-marks the places that the target situation lacks with kNoSlot.
    sheet.markMissingPlaces(to);
    return replaced;
}

SituationCopyChoice situationCopyChoice(const GameSession& session) {
    SituationCopyChoice choice;
    choice.situations.assign(kSituationCaptions.begin(), kSituationCaptions.end());
    choice.from = session.game.lines.currentSituation;
    // The target defaults to the next situation, wrapping from the last back to the first.
    choice.onto = (choice.from + 1) % kSituations;
    return choice;
}

void copySituation(GameSession& session, UserPrompt& prompt, int from, int to) {
    if (!isSituation(from) || !isSituation(to) || from == to) {
        return;
    }
    const std::string fromWords(kSituationCaptions[static_cast<std::size_t>(from)]);
    const std::string toWords(kSituationCaptions[static_cast<std::size_t>(to)]);
    // Working on a copy means a "No" leaves the game's sheet untouched and records no change.
    LineSheet copy = session.game.sheet;
    if (copyLines(copy, static_cast<std::size_t>(from), static_cast<std::size_t>(to)) &&
        !prompt.ask("Copying " + fromWords + " onto " + toWords + " replaces players placed in " +
                        toWords + ". Go on?",
                    Answers::yesOrNo("Yes, copy " + fromWords + " onto " + toWords,
                                     "No, keep the lines of " + toWords + " as they are"))) {
        return;
    }
    // The GameChange begins before the sheet is assigned, so its undo step holds the sheet as it
    // was before the copy.
    const GameChange change(session, "Copy " + fromWords + " onto " + toWords);
    session.game.sheet = copy;
    // Redraws the situation being shown, which need not be the target.
    chooseSituation(session, session.game.lines.currentSituation);
}

}  // namespace mur
