#!/usr/bin/env bash
# Checks with key presses alone that the keyboard comes back to the control that had it once a
# system dialog closes: the folder chooser (League ▸ Open league folder…) and the statistics'
# export question, each left with Escape. Nothing gives a window the focus after a dialog: a
# key that only the control reaches has to show its effect by itself.
#   dialog_focus_keys.sh   (DISPLAY names the display; MUR-GM shows a league's main window)
set -euo pipefail

pause=${MUR_KEY_PAUSE:-0.3}

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

window_named() {
  xdotool search --sync --onlyvisible --name "$1" | head -1
}

# Waits up to ten seconds for a visible window named as `$1` says to be there (`shown`) or gone.
wait_for() {
  local state=$1 name=$2
  for _ in $(seq 50); do
    if xdotool search --onlyvisible --name "$name" >/dev/null 2>&1; then
      [ "$state" = shown ] && return 0
    else
      [ "$state" = gone ] && return 0
    fi
    sleep 0.2
  done
  return 1
}

keys() {
  xdotool key --clearmodifiers --delay 120 "$@"
  sleep "$pause"
}

# No window manager runs, so a window that opens or closes takes no focus by itself: the main
# window and the statistics window are given it from outside before each dialog, never after.
focus() {
  xdotool windowfocus --sync "$(window_named "$1")"
  sleep "$pause"
}

focus ' — MUR-GM$'

# Wine's folder chooser keeps its own title.
chooser='^(Open league folder|Select Folder)$'
keys ctrl+o
wait_for shown "$chooser" || fail "Ctrl+O showed no folder chooser"
keys Escape
wait_for gone "$chooser" || fail "Escape did not close the folder chooser"
# Down and Enter reach the team picker only when it has the keyboard again (Alt and a letter
# would reach a window without a focused control): the first team, Kallmora, is chosen, and
# the title names it.
keys Down Return
wait_for shown '^Kallmora — ' ||
  fail "after the folder chooser closed, the team picker did not have the keyboard"

# Export waits for a team: the first, in the statistics' team picker, which has the focus.
keys alt+s
focus '^Statistics$'
keys Down Return
keys alt+e
wait_for shown '^Export CSV$' || fail "Alt+E showed no export question"
keys Escape
wait_for gone '^Export CSV$' || fail "Escape did not close the export question"
keys alt+x
wait_for gone '^Statistics$' ||
  fail "after the export question closed, Alt+X did not reach the statistics window"

focus ' — MUR-GM$'
keys ctrl+q
