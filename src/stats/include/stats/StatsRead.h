#pragma once

namespace mur {

struct LeagueSession;
struct StatsState;
class UserPrompt;

// Reads the statistics file into the StatsRecord of `team` (a TeamDirectory index): every
// player of the team's league slot, in file order, up to the first record whose first byte
// is below 30 or the end of the file; a trailing piece shorter than a record counts as the
// end. Records whose name begins with a byte from 30 to 32 are skipped. The record is
// replaced as a whole, so reading the same file again gives the same players. Every call reads
// the file: a choice of team shows the file as it is at that moment, which its size and last
// write cannot tell when it was rewritten in place within one tick of the disk's clock.
// A missing file shows "Please put league files in same dir" and an unreadable one its
// reason; either way the record keeps what it held. A `team` that is no team does nothing.
void readStatistics(const LeagueSession& league, StatsState& stats, UserPrompt& prompt, int team);

}  // namespace mur
