#!/usr/bin/env bash
# The command line of mur-gm: what it prints and its exit codes.
set -u
program=$1
failures=0

# expect CODE PATTERN ARGS...: runs the program and checks its exit code and output.
expect() {
  local code=$1 pattern=$2
  shift 2
  local output
  output=$("$program" "$@" 2>&1)
  local got=$?
  if [ "$got" -ne "$code" ] || ! grep -q -- "$pattern" <<<"$output"; then
    echo "FAILED: mur-gm $* gave $got, wanted $code and '$pattern'; it printed:"
    echo "$output"
    failures=$((failures + 1))
  fi
}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

expect 0 "usage: mur-gm \[LEAGUE_FOLDER | --last-league\]" --help
expect 0 "MUR-GM 1.1.3" --version
expect 2 "unknown option --frobnicate" --frobnicate
expect 2 "usage: mur-gm" one two
expect 2 "cannot open the league folder" "$folder/missing"
DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM= expect 1 "needs a graphical display" "$folder"
DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM= expect 1 "needs a graphical display" --last-league
[ -z "$(ls -A "$folder")" ] || { echo "FAILED: files were made in an empty league folder"; failures=$((failures + 1)); }

echo "$((7 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
