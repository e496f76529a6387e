#!/usr/bin/env bash
# Starts the real program under a virtual X server in a fresh working
# directory and, without a single click, types an employee into the mask
# right after start (the personnel number field has the keyboard), takes him
# over with "Neuer Eintrag", quits through "&Beenden" and answers the
# question about the unsaved change with "Ja" (its German mnemonic J). The
# employee must then be in the staff file.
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

PROGRAMM=$programm xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
  "$PROGRAMM" &
  pid=$!
  beenden() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; exit 1; }

  fenster=$(timeout 60 xdotool search --sync --name "^Mobrex Personalplaner\$" | head -n 1)
  if [ -z "$fenster" ]; then
    echo "FAIL: no window with the caption \"Mobrex Personalplaner\""
    beenden
  fi
  # The keyboard goes to the window, as a window manager gives it to a new
  # window; nothing inside it is clicked.
  xdotool windowfocus --sync "$fenster"
  sleep 1
  xdotool type --delay 30 "4711"
  xdotool key Tab
  xdotool type --delay 30 "Anna"
  xdotool key Tab
  xdotool type --delay 30 "Meier"
  # From Nachname past the address fields and the list box to "Neuer Eintrag".
  xdotool key --delay 30 Tab Tab Tab Tab Tab Tab space
  sleep 1

  frage=""
  for versuch in 1 2 3 4 5; do
    xdotool windowfocus --sync "$fenster" 2>/dev/null
    xdotool key alt+d
    sleep 1
    xdotool key b
    frage=$(timeout 10 xdotool search --sync --name "^Personalplaner\$" | head -n 1)
    [ -n "$frage" ] && break
    kill -0 "$pid" 2>/dev/null || break
    xdotool key Escape Escape
  done
  if [ -z "$frage" ]; then
    echo "FAIL: closing did not ask about the unsaved change"
    beenden
  fi
  xdotool windowfocus --sync "$frage" 2>/dev/null
  sleep 0.5
  xdotool key j
  for i in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not quit after \"Ja\""
    beenden
  fi
  wait "$pid"
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: exit status $status"
    exit 1
  fi
'
[ $? -eq 0 ] || exit 1

# One employee: the count 1, then his record with the names typed.
anzahl=$(od -An -tu4 -N4 mit.dat | tr -d " ")
if [ "$anzahl" != "1" ] || ! grep -aq "Meier" mit.dat || ! grep -aq "Anna" mit.dat; then
  echo "FAIL: mit.dat does not hold the employee typed (count: ${anzahl:-none})"
  od -c mit.dat | head -n 5
  exit 1
fi
echo "typed without a click, saved on closing: Meier, Anna in mit.dat"
