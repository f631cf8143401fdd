#pragma once

#include <filesystem>

namespace mur::test {

// What the tests make of the operating system beyond the standard library; one file per system
// (support/posix, support/windows). Each tells whether the system has the thing at all, so that
// a test can say why it skips a case.

// Whether the tests run as a user whom permissions do not stop: root on Linux, and Wine started
// by root, where Windows' read-only files are written all the same.
bool runningAsRoot();

// Makes a named pipe at `path`; false where pipes do not live in folders (Windows).
bool makePipe(const std::filesystem::path& path);

// Makes `link` a symbolic link to `target`; false where the system or the user may not make one.
bool makeSymbolicLink(const std::filesystem::path& target, const std::filesystem::path& link);

// Whether another program may rename a file over one that this program has open; Windows
// refuses that.
bool replacesOpenFiles();

// Gives `path` to a user other than the one the tests run as, where the tests may (root on
// Linux); does nothing elsewhere.
void giveToAnotherUser(const std::filesystem::path& path);

}  // namespace mur::test
