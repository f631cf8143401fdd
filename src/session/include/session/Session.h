#pragma once

#include <filesystem>

#include "lines/GameSession.h"
#include "session/SessionChanges.h"
#include "stats/StatsState.h"

namespace mur {

// Everything the tool holds about the open league, from start-up to exit. The windows own one
// and render what it holds; tests make as many as they like.
struct Session : GameSession {
    explicit Session(const std::filesystem::path& folder = ".",
                     FileSystem& fileSystem = realFileSystem())
        : GameSession(folder, fileSystem) {}

    StatsState stats;
    ChangeListeners listeners;  // the windows that draw it
};

}  // namespace mur
