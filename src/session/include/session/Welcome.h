#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "league/FileSystem.h"

namespace mur {

class UserPrompt;

// One button of the welcome window: its label, in which "&" marks the letter that presses it
// with Alt, the name a screen reader says, and what it does.
struct WelcomeButton {
    std::string label;
    std::string name;
    std::string description;
};

// What the welcome window says, in UTF-8. It greets a manager whom MUR-GM cannot take to a
// league of his own: the first start from the desktop, or a league folder that holds no league
// any more.
struct WelcomeTexts {
    std::string title;
    std::string heading;
    std::string explanation;  // what a league folder is, and what MUR-GM writes into it
    WelcomeButton open;
    WelcomeButton demo;
    WelcomeButton quit;
};

// The texts of the welcome window, with the demo league's folder named as `home` makes it
// shortest.
WelcomeTexts welcomeTexts(const std::filesystem::path& demoFolder,
                          const std::filesystem::path& home);

// The league a start from the desktop opens without a question: the newest of `recent` while it
// still holds one; nothing when the manager has to be welcomed instead.
std::optional<std::filesystem::path> lastLeagueStillThere(
    const std::vector<std::filesystem::path>& recent, FileSystem& fs);

// The folder the manager chose to open, when it holds a league; nothing when he cancelled the
// question or, after he was told so as at start-up, when it holds none.
std::optional<std::filesystem::path> chosenLeague(
    FileSystem& fs, UserPrompt& prompt, const std::optional<std::filesystem::path>& chosen);

// The four files of the demo league, in the order of LeagueFile.
using DemoLeagueMaker = std::function<std::array<Bytes, 4>()>;

// The demo league's folder, ready to be opened. `folder` is a place of MUR-GM's own among the
// user's data; it is refused, with the reason, when it is relative or `home`, the home folder,
// is not known. While it holds all four league files it is opened as it is, so that the
// manager's moves and line files stay. When nothing (or an empty folder) is there, the league
// of `makeLeague` is made whole in a hidden folder beside it and only then given its name, so
// that a crash or a failing disk leaves a whole demo league or none, and of two programs making
// it at once one makes it and both open that one. Anything else there (some league files, other
// files, a file, a link) is left as it is: the manager is told what lies there and asked whether
// to make a fresh demo league beside it ("demo-league-2", ...), where one made so is opened from
// then on. Nothing is returned when no league is opened; the manager has been told why.
std::optional<std::filesystem::path> demoLeagueToOpen(FileSystem& fs, UserPrompt& prompt,
                                                      const std::filesystem::path& folder,
                                                      const std::filesystem::path& home,
                                                      const DemoLeagueMaker& makeLeague);

}  // namespace mur
