#!/usr/bin/env bash
# A window the window manager maximises as it is mapped shows the full
# layout (the frame view, the column of controls beside it, no menus) in
# every start, not only in most: ten starts under openbox on a 1920 x 1080
# X screen, each checked on a screenshot of the screen.
#   maximised_starts_test.sh <relcam executable> [folder for the screenshots]
# Run it under an X server of its own (xvfb-run -s "-screen 0 1920x1080x24").
set -uo pipefail
program="$1"
keep="${2:-}"
readonly starts=10 tries=300 pause=0.1
# The column beside the frame view lies right of x = 1500 (the frame view
# shows all 1500 columns at this width); the compact layout leaves that
# part of the screen one flat grey. More colours than this there are the
# column's group frames, captions and controls.
readonly column_box=400x800+1510+40 least_colours=8
# Long enough for the window manager's maximising to have arrived and the
# layout to have followed it.
readonly settle=2

shots="${keep:-$(mktemp -d)}"
mkdir -p "$shots"
openbox & wm=$!
cleanup() {
  kill "$wm" 2>/dev/null
  [ -z "$keep" ] && rm -rf "$shots"
}
trap cleanup EXIT
# openbox announces itself on the root window once it manages windows.
for ((try = 0; try < tries; ++try)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep "$pause"
done

failures=0
for ((start = 1; start <= starts; ++start)); do
  "$program" & pid=$!
  window=""
  for ((try = 0; try < tries; ++try)); do
    sleep "$pause"
    window=$(xdotool search --onlyvisible --pid "$pid" --name "relativistische" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
  done
  if [ -z "$window" ]; then
    echo "start $start: the window did not appear" >&2
    failures=$((failures + 1))
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    continue
  fi
  sleep "$settle"
  shot="$shots/start-$start.png"
  import -window root "$shot"
  colours=$(convert "$shot" -crop "$column_box" +repage -unique-colors -format %w info:)
  if [ "$colours" -lt "$least_colours" ]; then
    echo "start $start: no column of controls beside the frame view ($colours colours): compact layout" >&2
    failures=$((failures + 1))
  fi
  xdotool windowclose "$window"
  wait "$pid"
done
[ -n "$keep" ] && echo "screenshots in $shots"
exit "$failures"
