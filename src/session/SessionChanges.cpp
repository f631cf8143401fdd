/*
 * Tells the windows, once per manager action, which drawn parts of a session changed. act copies
 * what the windows draw into a SessionLook before the action and again after it. changesBetween
 * turns the differences into Change bits, and the union with the touched bits goes to
 * ChangeListeners::tell. While the acting flag is up, a nested act only runs its action, so only
 * the outermost call compares and tells.
 */
#include "session/SessionChanges.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "lines/LineFileActions.h"
#include "session/Session.h"

namespace mur {

// The subscription is a shared_ptr to no object whose deleter erases this listener from the list;
// it holds the list only weakly, so dropping it after the ChangeListeners is gone does nothing.
ChangeListeners::Subscription ChangeListeners::listen(Listener listener) {
    auto entry = std::make_shared<Listener>(std::move(listener));
    listeners_->push_back(entry);
    const std::weak_ptr<std::vector<std::shared_ptr<Listener>>> list = listeners_;
    return {nullptr, [list, heard = entry.get()](void* /*nothing*/) {
                if (const auto listeners = list.lock()) {
                    std::erase_if(*listeners, [heard](const auto& l) { return l.get() == heard; });
                }
            }};
}

void ChangeListeners::tell(Changes changes) const {
    // A listener may end its own or another's subscription while it hears.
    const std::vector<std::shared_ptr<Listener>> listeners = *listeners_;
    // The copy holds shared pointers, so a listener erased from the list during the loop is still
    // called and stays alive through its call; one subscribed during the loop is first told at the
    // next tell.
    for (const auto& listener : listeners) {
        (*listener)(changes);
    }
}

namespace {

// What the windows draw of a session, part by part.
struct SessionLook {
    std::filesystem::path leagueFolder;
    int chosenTeam;
    RosterView roster;
    LockerRoomView lockerRoom;
    LinesView lines;
    LineSheet sheet;
    GameContent saved;
    std::string status;
    int statisticsTeam;
    std::size_t sortChoice;
    std::uint64_t listings;

    explicit SessionLook(const Session& session)
        : leagueFolder(session.leagueFolder),
          chosenTeam(session.chosenTeam),
          roster(session.roster.view),
          lockerRoom(session.game.lockerRoom),
          lines(session.game.lines),
          sheet(session.game.sheet),
          saved(session.game.saved),
          status(session.status.line()),
          statisticsTeam(session.stats.chosenTeam),
          sortChoice(session.stats.sortChoice),
          listings(session.stats.listings) {}
};

// A changed status alone gives just Change::Status; a new league folder or team marks Roster even
// when the roster views compare equal.
Changes changesBetween(const SessionLook& before, const SessionLook& after) {
    Changes changes;
    if (before.leagueFolder != after.leagueFolder || before.chosenTeam != after.chosenTeam ||
        before.roster != after.roster) {
        changes = changes | Change::Roster;
    }
    if (before.lockerRoom != after.lockerRoom) {
        changes = changes | Change::Game;
    }
    if (before.lines != after.lines || before.sheet != after.sheet || before.saved != after.saved) {
        changes = changes | Change::Lines;
    }
    if (before.status != after.status) {
        changes = changes | Change::Status;
    }
    if (before.statisticsTeam != after.statisticsTeam || before.sortChoice != after.sortChoice ||
        before.listings != after.listings) {
        changes = changes | Change::Statistics;
    }
    return changes;
}

// Marks the listeners as told of an action that runs, until it ends, however it ends.
class Acting {
public:
    // The destructor clears the flag even when the action throws, but then act returns before
    // comparing, so that action's changes are not told.
    explicit Acting(ChangeListeners& listeners) : listeners_(listeners) {
        listeners_.acting = true;
    }
    ~Acting() { listeners_.acting = false; }
    Acting(const Acting&) = delete;
    Acting& operator=(const Acting&) = delete;

private:
    ChangeListeners& listeners_;
};

}  // namespace

void act(Session& session, Changes touched, const std::function<void()>& action) {
    if (session.listeners.acting) {
        action();
        return;
    }
    const SessionLook before(session);
    {
        const Acting acting(session.listeners);
        action();
        // A status that named a refusal since mended gives way before anything is drawn.
        settleLineFileStatus(session);
    }
    const Changes changes = changesBetween(before, SessionLook(session)) | touched;
    if (!changes.empty()) {
        session.listeners.tell(changes);
    }
}

}  // namespace mur
