#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace mur {

// Windows' own sentence for an error code, in the 8-bit character set of the league's texts,
// without its closing full stop.
std::string windowsErrorText(DWORD error);

// Whether `error` says that another program has the file open and shares it with nobody, or
// not for what was asked.
bool isSharingError(DWORD error);

// Runs `attempt`, which returns ERROR_SUCCESS or the error it met, and runs it again while the
// error is one that `heldByAnother` takes for another program's open handle: a virus scanner, a
// backup or sync tool, or an editor often lets go within moments. The waits between the tries
// grow and come to about two seconds in all. Returns the last try's outcome.
DWORD retriedWhileHeld(const std::function<DWORD()>& attempt,
                       const std::function<bool(DWORD)>& heldByAnother);

// Windows' words for `error`, met on `path` while another program held it open after the
// tries, and what follows them: which programs hold it where Windows can tell
// (programsHolding), and what the manager can do.
std::string heldErrorText(DWORD error, const std::filesystem::path& path);

// The sentence that follows those words when the programs named `programs` hold `path` (none:
// unknown).
std::string heldByAnotherProgram(const std::filesystem::path& path,
                                 const std::vector<std::string>& programs);

// The names of the programs that have `path` open, as Windows' Restart Manager tells them; none
// where it cannot tell (on a network share; Wine's tells none at all).
std::vector<std::string> programsHolding(const std::filesystem::path& path);

}  // namespace mur
