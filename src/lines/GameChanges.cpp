/*
 * Compares the chosen team's game as it stands with the line file read from disk and turns the
 * differences into status and panel text. gameDifferences lists differences in a fixed order:
 * players dressed or undressed, then changed game positions, then every line place and the
 * starting goalie whose number differs. Each difference has a subject, a before text and an after
 * text. changesSinceLineFile reads the file, sorts the outcome into no file, unreadable or
 * compared, and reuses a kept comparison until the roster, the sheet or the pro record change.
 * changesStatus and changesView turn that outcome into a heading and one row per difference.
 */
#include "lines/GameChanges.h"

#include <map>

#include "league/TextFields.h"
#include "lines/GameHistory.h"
#include "lines/GameSession.h"
#include "lines/LineEditor.h"
#include "lines/LineFileActions.h"
#include "lines/LockerRoom.h"

namespace mur {

namespace {

using Players = std::map<std::uint8_t, Position>;

// Keyed by number, so the comparisons below walk players in ascending number order; if content
// lists a number twice, emplace keeps the first position.
Players playersOf(const GameContent& content) {
    Players players;
    for (const auto& [number, position] : content.players) {
        players.emplace(number, position);
    }
    return players;
}

// "#9 Aho": the name the game gives him, else the pro roster's, else the number alone.
std::string playerText(const GameSession& session, std::uint8_t number) {
    // A game entry with this number but a blank name does not stop the search, so it falls through
    // to the pro roster.
    for (const GameEntry& entry : session.game.roster.entries) {
        if (entry.number == number && !playerWords(entry.playerName).empty()) {
            return "#" + std::to_string(number) + " " + playerWords(entry.playerName);
        }
    }
    if (const RosterSlot* slot = proSlotWearing(session, number)) {
        return "#" + std::to_string(number) + " " + playerWords(slot->playerName);
    }
    return "#" + std::to_string(number);
}

std::string placeText(const GameSession& session, std::uint8_t value) {
    // Only 0 and kNoSlot are not player numbers here; every other value is named through
    // playerText.
    if (value == 0) {
        return "empty";
    }
    return value == kNoSlot ? "no place" : playerText(session, value);
}

void addDressing(const GameSession& session, const Players& file, const Players& now,
                 std::vector<GameDifference>& list) {
    // A number counts as changed only when it is on one side alone; a number present on both sides
    // is left to addGamePositions.
    std::map<std::uint8_t, bool> changed;  // by number: dressed now
    for (const auto& entry : now) {
        if (!file.contains(entry.first)) {
            changed[entry.first] = true;
        }
    }
    for (const auto& entry : file) {
        if (!now.contains(entry.first)) {
            changed[entry.first] = false;
        }
    }
    // Example: #9 only in the current game gives before "not dressed" and after "dressed"; #4 only
    // in the file gives the reverse.
    for (const auto& [number, dressed] : changed) {
        list.push_back({playerText(session, number), dressed ? "not dressed" : "dressed",
                        dressed ? "dressed" : "not dressed"});
    }
}

void addGamePositions(const GameSession& session, const Players& file, const Players& now,
                      std::vector<GameDifference>& list) {
    // Only numbers dressed both in the file and now are compared, since a player on one side only
    // was already reported by addDressing.
    for (const auto& [number, position] : now) {
        const auto before = file.find(number);
        if (before != file.end() && before->second != position) {
            list.push_back({"Game position of " + playerText(session, number),
                            std::string(1, positionLetter(before->second)),
                            std::string(1, positionLetter(position))});
        }
    }
}

void addPlaces(const GameSession& session, const LineSheet& file,
               std::vector<GameDifference>& list) {
    const LineSheet& now = session.game.sheet;
    for (int situation = 0; situation < kSituations; ++situation) {
        const auto s = static_cast<std::size_t>(situation);
        for (std::size_t line = 0; line < kLinesPerSituation; ++line) {
            // Walks only the places each situation's lines have (kPlacesPerLine), so unused slots
            // never show up as differences.
            for (std::size_t place = 0; place < kPlacesPerLine[s]; ++place) {
                const std::size_t slot = lineSlot(s, line, place);
                if (file.entries[slot] == now.entries[slot]) {
                    continue;
                }
                // The box is used only for its words, which name the place as a line box.
                const int box =
                    lineBoxOfPlace(situation, static_cast<int>(line), static_cast<int>(place));
                list.push_back({lineBoxWords(situation, box),
                                placeText(session, file.entries[slot]),
                                placeText(session, now.entries[slot])});
            }
        }
    }
    if (file.startingGoalie() != now.startingGoalie()) {
        list.push_back({"Starting goalie", placeText(session, file.startingGoalie()),
                        placeText(session, now.startingGoalie())});
    }
}

}  // namespace

std::vector<GameDifference> gameDifferences(const GameSession& session, const GameContent& file) {
    // The current game is converted to the same GameContent form as the file, so both sides go
    // through the same playersOf map.
    const GameContent current = gameContent(session.game);
    const Players before = playersOf(file);
    const Players now = playersOf(current);
    std::vector<GameDifference> list;
    addDressing(session, before, now, list);
    addGamePositions(session, before, now, list);
    addPlaces(session, file.sheet, list);
    return list;
}

namespace {

// The differences of the game with `file`, for a redraw found again only when the game or the
// file has changed since they were last found.
std::vector<GameDifference> differencesWith(GameSession& session, const TeamLineFile& file,
                                            ReadFor why) {
    // Without a read record there is nothing to key the kept comparison on, so the differences are
    // recomputed on every call.
    if (!file.read) {
        return gameDifferences(session, *file.lines);
    }
    const RosterRecord& pro = session.roster.record(session.chosenTeam, Pro);
    // kept refers into the session's store of comparisons for this file and reason, so assigning
    // to it below updates what is kept.
    auto& kept = session.lineFile.compared.forFile(*file.read, why);
    // A change to the dressed roster, the sheet or the pro record, whose names playerText may use,
    // makes the kept list stale.
    if (!kept || kept->roster != session.game.roster || kept->sheet != session.game.sheet ||
        kept->pro != pro) {
        kept = GameComparison{session.game.roster, session.game.sheet, pro,
                              gameDifferences(session, *file.lines)};
    }
    return kept->list;
}

}  // namespace

LineFileChanges changesSinceLineFile(GameSession& session, ReadFor why) {
    using State = LineFileChanges::State;
    // With no valid chosen team the result is default-constructed and nothing is read.
    if (!session.directory.isTeam(session.chosenTeam)) {
        return {};
    }
    const TeamLineFile file = readTeamLineFile(session, session.chosenTeam, why);
    if (file.state == TeamLineFile::State::Missing) {
        return {
            State::NoFile,
            file.fileName,
            "There is no line file " + file.fileName + " yet: nothing to compare the game with.",
            {}};
    }
    // lines holds either the parsed content or an error; its error text becomes the reason shown.
    if (!file.lines) {
        return {State::Unreadable, file.fileName, file.lines.error(), {}};
    }
    return {State::Compared, file.fileName, {}, differencesWith(session, file, why)};
}

std::string changesStatus(const LineFileChanges& changes) {
    switch (changes.state) {
        case LineFileChanges::State::Compared: {
            const std::size_t count = changes.list.size();
            // Example: 0 differences give "No changes since " plus the file name, 1 gives "1
            // change", 3 give "3 changes".
            const std::string counted = count == 0   ? "No changes"
                                        : count == 1 ? "1 change"
                                                     : std::to_string(count) + " changes";
            return counted + " since " + changes.fileName;
        }
        case LineFileChanges::State::NoFile:
            return "No line file " + changes.fileName + " yet";
        case LineFileChanges::State::Unreadable:
            return "The line file cannot be compared";
        case LineFileChanges::State::NoTeam:
            break;
    }
    // NoTeam gives an empty status.
    return {};
}

ChangesView changesView(const LineFileChanges& changes) {
    ChangesView view;
    view.compared = changes.state == LineFileChanges::State::Compared;
    // A compared result is headed by its counted status; the other states show the reason text set
    // by changesSinceLineFile.
    view.heading = view.compared ? changesStatus(changes) : changes.reason;
    for (const GameDifference& difference : changes.list) {
        // A row reads like "Starting goalie: empty → #31" followed by the player's name when one
        // is known.
        view.rows.push_back(difference.subject + ": " + difference.before + " \u2192 " +
                            difference.after);
    }
    return view;
}

}  // namespace mur
