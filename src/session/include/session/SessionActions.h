#pragma once

#include <filesystem>

namespace mur {

struct Session;
class UserPrompt;

// Opens the league of the session's folder: builds the team directory, takes the league's lock
// (or tells the manager why this program only reads the league), undoes a move the last run
// left unfinished, reads the start-up flag and shows "Pro" with no team chosen. False, after
// telling the manager why, when the pro league file is missing or too short: the tool must end,
// and nothing has been made in the folder.
bool openLeague(Session& session, UserPrompt& prompt);

// Opens the league in `folder` in place of the open one, exactly as a start in that folder
// would. When the folder holds no league the manager is told so, with the folder, and the open
// league stays; it stays too when he keeps an unsaved game or moves not yet in a line file
// (mayLeaveLeague), and when the folder no longer holds a league once he has answered. The folder
// of the open league itself opens again with the moves of this run kept, since a line file written
// later must still report them. True when the session was started over.
bool openAnotherLeague(Session& session, UserPrompt& prompt, const std::filesystem::path& folder);

// Before the open league is left (another league opened, the program closed): true when
// nothing would be lost, or when the manager agrees to leave. Moves made after the last line
// file written in this run are named first ("2 moves are not yet in a line file: #14 Ivan Kuzmin
// sent down as #14; #33 Fred Farm brought up as #21", Leave anyway or Cancel), then an unsaved
// game is asked about (mayReplaceGame).
bool mayLeaveLeague(Session& session, UserPrompt& prompt);

// A team chosen in the main window's team picker (`row`, -1 for none): asks before it discards
// an unsaved game, undoes a move left unfinished in the league files, clears the game, starts
// a new undo history, loads both rosters of the team and lists the organisation shown; when
// the team's line file is there, the status line says so after its text (lineFileNote). A row
// that is no team does nothing.
void chooseTeam(Session& session, UserPrompt& prompt, int row);

// "Edit Lines": whether the Lines window may open. Without a chosen team the manager is told to
// choose one first.
bool mayEditLines(const Session& session, UserPrompt& prompt);

}  // namespace mur
