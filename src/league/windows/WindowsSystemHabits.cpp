/*
 * Hands every caller a reference to the one Windows habits object.
 */
#include "league/SystemHabits.h"

namespace mur {

const SystemHabits& thisSystemHabits() {
    return kWindowsHabits;
}

}  // namespace mur
