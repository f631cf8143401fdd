/*
 * Fills and rebuilds the line sheet from the dressed players, best rated first. rankedPlayers
 * orders the game entries by the pro rating total of whoever wears each number. fillSituation puts
 * into each empty place the first ranked player of that place's position who is not already
 * standing in the situation, and fillStartingGoalie sets the first ranked goalie. fillLines fills
 * only the empty places of its scope; rebuildLines first empties the scope's situations, asking
 * when any of them holds a player, and then fills them. Both run under a GameChange named for the
 * action and end by choosing the shown situation again.
 */
#include "lines/LineFill.h"

#include <algorithm>

#include "league/TextFields.h"
#include "league/UserPrompt.h"
#include "lines/GameSession.h"
#include "lines/LineEditor.h"
#include "lines/LinePlaces.h"
#include "lines/LockerRoom.h"

namespace mur {

namespace {

// A number that no pro slot wears counts as a total of 0.
int proTotal(const GameSession& session, std::uint8_t number) {
    const RosterSlot* slot = proSlotWearing(session, number);
    return slot == nullptr ? 0 : slot->ratingTotal();
}

// The situations of `scope`.
std::vector<std::size_t> situationsOf(const GameSession& session, LineScope scope) {
    // Any scope other than ShownSituation stands for every situation, from 0 up to kSituations -
    // 1.
    if (scope == LineScope::ShownSituation) {
        return {static_cast<std::size_t>(session.game.lines.currentSituation)};
    }
    std::vector<std::size_t> all(kSituations);
    for (std::size_t s = 0; s < all.size(); ++s) {
        all[s] = s;
    }
    return all;
}

// Whether a place of the situation's lines holds a player.
bool situationHoldsPlayers(const LineSheet& sheet, std::size_t situation) {
    for (std::size_t line = 0; line < kLinesPerSituation; ++line) {
        for (std::size_t place = 0; place < kPlacesPerLine[situation]; ++place) {
            if (holdsPlayer(sheet.entries[lineSlot(situation, line, place)])) {
                return true;
            }
        }
    }
    return false;
}

void emptySituation(LineSheet& sheet, std::size_t situation) {
    for (std::size_t line = 0; line < kLinesPerSituation; ++line) {
        for (std::size_t place = 0; place < kPlacesPerLine[situation]; ++place) {
            sheet.entries[lineSlot(situation, line, place)] = 0;
        }
    }
    sheet.markMissingPlaces(situation);
}

void fillScope(GameSession& session, const std::vector<std::size_t>& situations) {
    // Ranked once for the whole scope. A player may stand in several situations, since each
    // situation excludes only its own standing players; the starting goalie is filled once, after
    // the situations.
    const auto ranked = rankedPlayers(session);
    for (std::size_t situation : situations) {
        fillSituation(session.game.sheet, situation, ranked);
    }
    fillStartingGoalie(session.game.sheet, ranked);
    chooseSituation(session, session.game.lines.currentSituation);
}

}  // namespace

std::vector<RankedPlayer> rankedPlayers(const GameSession& session) {
    std::vector<RankedPlayer> ranked;
    for (const GameEntry& entry : session.game.roster.entries) {
        // The players the counters count: a free entry may keep a dropped player's name.
        if (entry.number != 0 && isFilledField(entry.playerName)) {
            ranked.push_back({entry.number, entry.gamePosition, proTotal(session, entry.number)});
        }
    }
    std::sort(ranked.begin(), ranked.end(), [](const RankedPlayer& a, const RankedPlayer& b) {
        // Highest total first, ties broken by the lower number: totals of 80 for #12, 80 for #7
        // and 75 for #3 give #7, #12, #3.
        return a.total != b.total ? a.total > b.total : a.number < b.number;
    });
    return ranked;
}

void fillSituation(LineSheet& sheet, std::size_t situation,
                   const std::vector<RankedPlayer>& ranked) {
    if (situation >= kPlacesPerLine.size()) {
        return;
    }
    // Collects every number already in the situation's slot range, and each player placed below is
    // added, so one player stands only once per situation.
    std::vector<std::uint8_t> standing;
    for (std::size_t slot = lineSlot(situation, 0, 0);
         slot < lineSlot(situation + 1, 0, 0) && slot < kLineSlots; ++slot) {
        standing.push_back(sheet.entries[slot]);
    }
    const auto stands = [&standing](std::uint8_t number) {
        return std::find(standing.begin(), standing.end(), number) != standing.end();
    };
    for (std::size_t line = 0; line < kLinesPerSituation; ++line) {
        for (std::size_t place = 0; place < kPlacesPerSlotLine; ++place) {
            std::uint8_t& value = sheet.entries[lineSlot(situation, line, place)];
            const auto position = placePosition(situation, place);
            // A place that already holds a value keeps it; a place with no position gets kNoSlot;
            // a place that no unplaced player of its position can fill stays 0.
            if (value != 0) {
                continue;
            }
            if (!position) {
                value = kNoSlot;
                continue;
            }
            const auto best = std::find_if(ranked.begin(), ranked.end(), [&](const auto& p) {
                return p.position == *position && !stands(p.number);
            });
            if (best != ranked.end()) {
                value = best->number;
                standing.push_back(best->number);
            }
        }
    }
}

void fillStartingGoalie(LineSheet& sheet, const std::vector<RankedPlayer>& ranked) {
    // An existing starting goalie is kept, also through rebuildLines, which empties only the
    // situations' places.
    if (sheet.startingGoalie() != 0) {
        return;
    }
    const auto goalie = std::find_if(ranked.begin(), ranked.end(), [](const RankedPlayer& p) {
        return p.position == Position::G;
    });
    if (goalie != ranked.end()) {
        sheet.startingGoalie() = goalie->number;
    }
}

LineScope lineScopeOfChoice(int index) {
    // An index outside the choices, such as -1, falls back to the first choice.
    const bool listed = index >= 0 && static_cast<std::size_t>(index) < kLineScopeChoices.size();
    return kLineScopeChoices[listed ? static_cast<std::size_t>(index) : 0].scope;
}

std::string scopeWords(const GameSession& session, LineScope scope) {
    return scope == LineScope::AllSituations
               ? "all situations"
               : std::string(kSituationCaptions.at(
                     static_cast<std::size_t>(session.game.lines.currentSituation)));
}

void fillLines(GameSession& session, LineScope scope) {
    const GameChange change(session, "Fill lines (" + scopeWords(session, scope) + ")");
    fillScope(session, situationsOf(session, scope));
}

void rebuildLines(GameSession& session, UserPrompt& prompt, LineScope scope) {
    const auto situations = situationsOf(session, scope);
    LineSheet& sheet = session.game.sheet;
    const bool occupied = std::any_of(situations.begin(), situations.end(), [&](std::size_t s) {
        return situationHoldsPlayers(sheet, s);
    });
    const std::string words = scopeWords(session, scope);
    // The question is asked only when some place in scope holds a player; declining returns before
    // the GameChange is made, so the sheet is left untouched.
    if (occupied && !prompt.ask("Rebuild lines replaces the players placed in " + words +
                                    " by the best dressed players. Go on?",
                                Answers::yesOrNo("Yes, rebuild the lines of " + words,
                                                 "No, keep the lines as they are"))) {
        return;
    }
    const GameChange change(session, "Rebuild lines (" + words + ")");
    for (std::size_t situation : situations) {
        emptySituation(sheet, situation);
    }
    fillScope(session, situations);
}

}  // namespace mur
