// Another program on a league, for the tests of the lock: reads the league folder (UTF-8) from
// its first input line, tries to take the league's lock, writes "held" or why not, and keeps
// what it took until its input ends or brings another line.
#include <iostream>
#include <string>

#include "league/LeagueLock.h"
#include "league/PathText.h"

int main() {
    std::string folder;
    if (!std::getline(std::cin, folder)) {
        return 2;
    }
    const mur::LeagueLock lock =
        mur::LeagueLock::take(mur::realFileSystem(), mur::pathFromUtf8(folder));
    std::cout << (lock.held() ? std::string("held") : lock.refusal()) << std::endl;
    std::string until;
    std::getline(std::cin, until);
    return 0;
}
