// The line file reader on any text: a clear refusal or a game roster and sheet that the writer
// can write again.
#include <string_view>

#include "FuzzSupport.h"
#include "lines/LineFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = mur::parseLineFile(text);
    if (!parsed) {
        mur::fuzz::require(!parsed.error().empty());
        return 0;
    }
    const auto& lines = *parsed;
    mur::fuzz::require(lines.players.size() <= mur::kGameEntries);
    for (const auto& player : lines.players) {
        mur::fuzz::require(player.first <= 99);
    }
    return 0;
}
