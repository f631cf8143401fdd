#pragma once

namespace mur {

struct LeagueSession;
struct StatsState;
class UserPrompt;

// Reads the statistics file into the StatsRecord of `team` (a TeamDirectory index): every
// player of the team's league slot, in file order, up to the first record whose first byte
// is below 30 or the end of the file; a trailing piece shorter than a record counts as the
// end. Records whose name begins with a byte from 30 to 32 are skipped. The record is
// replaced as a whole, so reading the same file again gives the same players. A team's players
// are taken from `stats.fileTeams` while the file is the same file at the same size and last
// write as when they were read, and read from the file again once it has changed.
// A missing file shows "Please put league files in same dir" and an unreadable one its
// reason; either way the record keeps what it held. A `team` that is no team does nothing.
void readStatistics(const LeagueSession& league, StatsState& stats, UserPrompt& prompt, int team);

}  // namespace mur
