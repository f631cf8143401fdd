#include "roster/MoveJournal.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "league/PathText.h"
#include "roster/SlotFields.h"

namespace mur {
namespace {

// Every field of an edit, in the order the journal keeps them. As with slotFields, the
// structured binding names all of them, so that a field added to SlotEdit does not compile
// until the journal writes and reads it.
template <class Edit>  // SlotEdit, const or not
auto editFields(Edit& edit) {
    auto& [file, leagueSlot, slot, expected, replacement] = edit;
    return std::tie(file, leagueSlot, slot, expected, replacement);
}

void put(Bytes& out, std::uint8_t byte) {
    out.push_back(byte);
}

// A slot number is below kRosterSlots, so one byte holds it.
void put(Bytes& out, std::size_t slot) {
    out.push_back(static_cast<std::uint8_t>(slot));
}

// Only the file's name is kept, after the length of its UTF-8 bytes: the league folder may have
// another name when the journal is read.
void put(Bytes& out, const std::filesystem::path& file) {
    const std::string name = utf8Text(file.filename());
    out.push_back(static_cast<std::uint8_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
}

void put(Bytes& out, const SlotBytes& slot) {
    for (const std::span<const std::uint8_t> field : slotFieldBytes(slot)) {
        out.insert(out.end(), field.begin(), field.end());
    }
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
    bool take(std::size_t& slot) {
        std::uint8_t byte = 0;
        if (!take(byte)) {
            return false;
        }
        slot = byte;
        return true;
    }
    // Only the two league files are ever edited, under the names the move found them by.
    bool take(std::filesystem::path& file) {
        std::uint8_t size = 0;
        if (!take(size)) {
            return false;
        }
        Bytes name(size);
        if (!take(name)) {
            return false;
        }
        const std::string text(name.begin(), name.end());
        if (!isLeagueFileName(text, ProLeague) && !isLeagueFileName(text, FarmLeague)) {
            return false;
        }
        file = text;
        return true;
    }
    bool take(SlotBytes& slot) {
        for (const std::span<std::uint8_t> field : slotFieldBytes(slot)) {
            if (!take(field)) {
                return false;
            }
        }
        return true;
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
        std::apply([&out](const auto&... field) { (put(out, field), ...); }, editFields(edit));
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
        const bool whole = std::apply(
            [&reader](auto&... field) { return (reader.take(field) && ...); }, editFields(edit));
        if (!whole || edit.leagueSlot >= league::kRecordCount ||
            edit.slot >= league::kRosterSlots) {
            return std::nullopt;
        }
        edit.file = folder / edit.file;
    }
    if (!reader.atEnd() || namesASlotTwice(edits)) {
        return std::nullopt;
    }
    return edits;
}

}  // namespace mur
