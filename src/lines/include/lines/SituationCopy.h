#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "lines/GameState.h"

namespace mur {

struct GameSession;

class UserPrompt;

// The places that a copy of situation `from` onto situation `to` sets, as (target slot, source
// slot): each place of the target's lines that the source's lines have too, same line, same
// position, the upper D from the upper D and the lower from the lower.
std::vector<std::pair<std::size_t, std::size_t>> copiedPlaces(std::size_t from, std::size_t to);

// Copies the lines of `from` onto `to` in the sheet: every place of `copiedPlaces` whose source
// holds a player takes him; the target's other places stay as they were. Returns whether a
// place that held another player was replaced.
bool copyLines(LineSheet& sheet, std::size_t from, std::size_t to);

// What the "Copy situation" window offers: the six situations by caption, and the two it starts
// with, the shown situation as the source and the next one as the target.
struct SituationCopyChoice {
    std::vector<std::string> situations;
    int from = 0;
    int onto = 1;
    bool operator==(const SituationCopyChoice&) const = default;
};

SituationCopyChoice situationCopyChoice(const GameSession& session);

// "Copy situation…": copies the lines of situation `from` onto situation `to` (0..5) and
// redraws the shown situation. When that would replace players placed in `to` the manager is
// asked first, and No changes nothing.
void copySituation(GameSession& session, UserPrompt& prompt, int from, int to);

}  // namespace mur
