#!/usr/bin/env bash
# The Windows build writes the same bytes as the Linux build: the demo league, and the league
# files and line file after a typical day on it (a move down and back up, the simulator's lines
# taken over, the line file written).
#   same_bytes.sh LINUX_BUILD EMULATOR WINDOWS_DEMO WINDOWS_DAY
set -u
linux=$1 emulator=$2 windows_demo=$3 windows_day=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# compare WHAT: every file of the Linux folder is in the Windows folder with the same bytes, and
# the Windows folder holds no other file.
compare() {
  local what=$1
  if ! diff -r "$work/linux" "$work/windows" >"$work/diff" 2>&1; then
    echo "FAILED: $what differs between Linux and Windows:"
    cat "$work/diff"
    failures=$((failures + 1))
  fi
}

# on SYSTEM PROGRAM...: runs a program of the Linux build, or one of the Windows build under the
# emulator with the folder as Windows names it (drive Z: is the whole Linux tree).
on() {
  local system=$1 program=$2
  if [ "$system" = linux ]; then
    "$program" "$work/linux/league" >"$work/$system.out" 2>&1
  else
    "$emulator" "$program" "Z:$work/windows/league" >"$work/$system.out" 2>&1
  fi || {
    echo "FAILED: $program on $system:"
    cat "$work/$system.out"
    failures=$((failures + 1))
  }
}

on linux "$linux/mur-gm-demo"
on windows "$windows_demo"
compare "the demo league"
on linux "$linux/tests/typical_day"
on windows "$windows_day"
compare "the league after a typical day"

echo "$((2 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
