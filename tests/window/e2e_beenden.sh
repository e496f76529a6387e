#!/usr/bin/env bash
# Starts the real program under a virtual X server in a fresh working
# directory, finds its window by the caption, checks that the staff file was
# created, quits through the menu "&Beenden" from the keyboard (Alt+D, B) and
# expects exit status 0.
set -uo pipefail

programm=$(realpath "$1")
for werkzeug in xvfb-run xdotool xwininfo; do
  if ! command -v "$werkzeug" >/dev/null; then
    echo "SKIP: $werkzeug is not installed (bash scripts/install-deps)"
    exit 77
  fi
done

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit" || exit 1
unset QT_QPA_PLATFORM
# The window remembers its size in the settings: not in the user's own.
export XDG_CONFIG_HOME="$arbeit/einstellungen"

PROGRAMM=$programm xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$PROGRAMM" &
  pid=$!
  beenden() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; exit 1; }

  fenster=$(timeout 60 xdotool search --sync --name "^Mobrex Personalplaner\$" | head -n 1)
  if [ -z "$fenster" ]; then
    echo "FAIL: no window with the caption \"Mobrex Personalplaner\""
    beenden
  fi
  if ! xwininfo -id "$fenster" | grep -q "Map State: IsViewable"; then
    echo "FAIL: the window is not shown"
    beenden
  fi
  if [ ! -f mit.dat ]; then
    echo "FAIL: mit.dat was not created in the working directory"
    beenden
  fi

  # Without a window manager key presses may arrive before the menu is up;
  # a missed attempt leaves the program running, so close any open menu and
  # try again.
  for versuch in 1 2 3 4 5; do
    xdotool windowfocus --sync "$fenster" 2>/dev/null
    xdotool key alt+d
    sleep 1
    xdotool key b
    for i in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null || break
    xdotool key Escape Escape
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not quit through Datei/Beenden"
    beenden
  fi
  wait "$pid"
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: exit status $status"
    exit 1
  fi
  echo "personalplaner quit with exit status 0"
'
