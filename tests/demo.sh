#!/usr/bin/env bash
# The demo league generator never writes over what lies in its folder unless asked to, not
# even through a link.
set -u
program=$1
failures=0
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# refused NAME PATTERN: a run in a folder prepared by the caller refuses and writes nothing.
refused() {
  local name=$1 pattern=$2 output
  output=$("$program" "$folder/$name" 2>&1)
  if [ $? -eq 0 ] || ! grep -q -- "$pattern" <<<"$output" || [ -e "$folder/season" ]; then
    echo "FAILED: $name: wanted a refusal with '$pattern'; it printed:"
    echo "$output"
    failures=$((failures + 1))
  fi
}

mkdir "$folder/link"
ln -s ../season "$folder/link/mur1.mur"   # leads nowhere yet
refused link "already exists"
ln -s loop "$folder/loop"                  # a folder that leads round in a circle
refused loop "cannot look at $folder/loop/mur1.mur: Too many levels of symbolic links"

echo "$((2 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
