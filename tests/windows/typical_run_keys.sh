#!/usr/bin/env bash
# Drives a manager's typical run through MUR-GM's windows with key presses on an X display, the
# same keys whichever build runs: choose the first team, dress 20, fill the lines, make the line
# file, send a player to the farm and bring him back up, and exit.
#   typical_run_keys.sh   (DISPLAY names the display; MUR-GM shows the demo league's main window;
#                         MUR_SCREENSHOT, if set, names a picture of the screen to take at the end)
# The team and the rows are those of the demo league of the default seed.
set -euo pipefail

pause=${MUR_KEY_PAUSE:-0.3}

# The window whose title matches; a key lost on the way shows as a window that never comes,
# which is named (with a picture of the screen beside MUR_SCREENSHOT) rather than waited for.
window_named() {
  local window
  if ! window=$(timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -1) ||
    [ -z "$window" ]; then
    echo "typical_run_keys.sh: no window named '$1' came" >&2
    [ -z "${MUR_SCREENSHOT:-}" ] || import -window root "${MUR_SCREENSHOT%.*}-stopped.png"
    exit 1
  fi
  echo "$window"
}

keys() {
  xdotool key --clearmodifiers --delay 120 "$@"
  sleep "$pause"
}

# Keyboard focus to the roster list, the next stop after the team picker (Alt+T); its marked row
# stays, and the first row is marked when none is.
roster() {
  keys alt+t Tab
}

# Without a window manager no window takes the focus back when another closes.
focus() {
  xdotool windowfocus --sync "$1"
  sleep "$pause"
}

main=$(window_named ' — MUR-GM$')
focus "$main"
keys alt+t Down Return

# Kallmora's 23 pro players: rows 5 and 19 are injured and row 22 is a third goalie.
roster
for row in $(seq 0 22); do
  case $row in
    5 | 19 | 22) ;;
    *) keys Return ;;
  esac
  [ "$row" -eq 22 ] || keys Down
done

# Fill lines (Alt+I) for all situations; Alt+1 goes to 5 on 5's first place, and "Make line
# file" follows its 15 places and the starting goalie.
keys alt+e
focus "$(window_named '^Lines$')"
keys alt+i alt+1
keys $(printf 'Tab %.0s' $(seq 16)) space
keys Escape

# The third goalie, #32, still marked, goes to the farm and keeps his number there; typing the
# start of his row marks him in the farm roster, and he comes back up.
answer_yes() {
  focus "$(window_named '^Are you sure')"
  keys alt+y
  focus "$main"
}
focus "$main"
roster
keys alt+f
answer_yes
keys alt+a
roster
xdotool type --delay 100 "32 Magnar"
keys alt+p
answer_yes

[ -z "${MUR_SCREENSHOT:-}" ] || import -window root "$MUR_SCREENSHOT"

# Exit; the two moves are in no line file yet, so MUR-GM asks, and the manager leaves anyway.
keys ctrl+q
focus "$(window_named '^MUR-GM$')"
keys alt+l
