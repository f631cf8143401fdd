#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "league/FileSystem.h"
#include "roster/LeagueFileStore.h"

namespace mur {

// Before a move edits the league files, the old and new bytes of its slots are saved in a
// journal in the league folder; the move is done only once the journal is removed again. A
// journal found later belongs to a move that was not done, whose slots get their old bytes back.
inline constexpr std::string_view kMoveJournalName = "mur-gm.journal";

Bytes moveJournalBytes(std::span<const SlotEdit> edits);

// The edits of a journal, their files in `folder`; nothing when the bytes are no journal.
std::optional<std::vector<SlotEdit>> parseMoveJournal(const Bytes& bytes,
                                                      const std::filesystem::path& folder);

}  // namespace mur
