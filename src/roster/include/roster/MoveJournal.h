#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "league/FileSystem.h"
#include "league/LeagueFiles.h"
#include "roster/LeagueFileStore.h"

namespace mur {

// Before a move edits the league files, the old and new bytes of its slots are saved in a
// journal in the league folder (kMoveJournalName); the move is done only once the journal is
// removed again. A journal found later belongs to a move that was not done, whose slots get
// their old bytes back.

inline constexpr std::string_view kMoveJournalMagic = "MUR-GM move journal 1\n";

// A journal holds its heading, a count of edits and for each edit the length and bytes of a
// file name, the record and slot numbers and the slot's old and new bytes. One of 255 edits
// with the longest names is the largest; any larger file is no journal and is not read.
inline constexpr std::uint64_t kJournalSlotSize =
    league::kPlayerNameSize + 2 + league::kRatingBlockSize;
inline constexpr std::uint64_t kLargestMoveJournal =
    kMoveJournalMagic.size() + 1 + 255 * (1 + 255 + 2 + 2 * kJournalSlotSize);

Bytes moveJournalBytes(std::span<const SlotEdit> edits);

// The edits of a journal, their files in `folder`; nothing when the bytes are no journal.
std::optional<std::vector<SlotEdit>> parseMoveJournal(const Bytes& bytes,
                                                      const std::filesystem::path& folder);

}  // namespace mur
