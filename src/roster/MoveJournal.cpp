#include "roster/MoveJournal.h"

#include <algorithm>

#include "league/PathText.h"

namespace mur {
namespace {

void appendSlot(Bytes& out, const SlotBytes& slot) {
    out.insert(out.end(), slot.name.begin(), slot.name.end());
    out.push_back(slot.jersey);
    out.push_back(slot.code);
    out.insert(out.end(), slot.ratings.begin(), slot.ratings.end());
}

// Reads the journal front to back; every read is checked against what is left.
class JournalReader {
public:
    explicit JournalReader(const Bytes& bytes) : bytes_(bytes) {}

    bool take(std::span<std::uint8_t> out) {
        if (bytes_.size() - at_ < out.size()) {
            return false;
        }
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), out.size(), out.begin());
        at_ += out.size();
        return true;
    }
    bool take(std::uint8_t& out) { return take(std::span(&out, 1)); }
    bool take(SlotBytes& slot) {
        return take(slot.name) && take(slot.jersey) && take(slot.code) && take(slot.ratings);
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    const Bytes& bytes_;
    std::size_t at_ = 0;
};

bool ofProLeague(const SlotEdit& edit) {
    return isLeagueFileName(utf8Text(edit.file.filename()), ProLeague);
}

// A move writes each of its slots once; a journal naming one twice has no single old state to
// go back to. Two names of a league file in different case are one file on Windows.
bool namesASlotTwice(const std::vector<SlotEdit>& edits) {
    for (std::size_t i = 0; i < edits.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (ofProLeague(edits[i]) == ofProLeague(edits[j]) &&
                edits[i].leagueSlot == edits[j].leagueSlot && edits[i].slot == edits[j].slot) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

Bytes moveJournalBytes(std::span<const SlotEdit> edits) {
    Bytes out(kMoveJournalMagic.begin(), kMoveJournalMagic.end());
    out.push_back(static_cast<std::uint8_t>(edits.size()));
    for (const SlotEdit& edit : edits) {
        const std::string file = utf8Text(edit.file.filename());
        out.push_back(static_cast<std::uint8_t>(file.size()));
        out.insert(out.end(), file.begin(), file.end());
        out.push_back(edit.leagueSlot);
        out.push_back(static_cast<std::uint8_t>(edit.slot));
        appendSlot(out, edit.expected);
        appendSlot(out, edit.replacement);
    }
    return out;
}

std::optional<std::vector<SlotEdit>> parseMoveJournal(const Bytes& bytes,
                                                      const std::filesystem::path& folder) {
    JournalReader reader(bytes);
    Bytes magic(kMoveJournalMagic.size());
    std::uint8_t count = 0;
    if (!reader.take(magic) || !std::equal(magic.begin(), magic.end(), kMoveJournalMagic.begin()) ||
        !reader.take(count)) {
        return std::nullopt;
    }
    std::vector<SlotEdit> edits(count);
    for (SlotEdit& edit : edits) {
        std::uint8_t nameSize = 0;
        std::uint8_t slot = 0;
        if (!reader.take(nameSize)) {
            return std::nullopt;
        }
        Bytes name(nameSize);
        if (!reader.take(name) || !reader.take(edit.leagueSlot) || !reader.take(slot) ||
            !reader.take(edit.expected) || !reader.take(edit.replacement)) {
            return std::nullopt;
        }
        const std::string file(name.begin(), name.end());
        // Only the two league files are ever edited, under the names the move found them by.
        if ((!isLeagueFileName(file, ProLeague) && !isLeagueFileName(file, FarmLeague)) ||
            edit.leagueSlot >= league::kRecordCount || slot >= league::kRosterSlots) {
            return std::nullopt;
        }
        edit.file = folder / file;
        edit.slot = slot;
    }
    if (!reader.atEnd() || namesASlotTwice(edits)) {
        return std::nullopt;
    }
    return edits;
}

}  // namespace mur
