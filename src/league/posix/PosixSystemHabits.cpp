/*
 * On POSIX systems, returns the habits of shells that expand "~".
 */
#include "league/SystemHabits.h"

namespace mur {

const SystemHabits& thisSystemHabits() {
    return kPosixHabits;
}

}  // namespace mur
