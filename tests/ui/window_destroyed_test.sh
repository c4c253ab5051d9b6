#!/usr/bin/env bash
# The program ends with status 0 when another program destroys its window
# without asking it to close (X11 under a virtual screen).
#   window_destroyed_test.sh <relcam executable>
set -uo pipefail
program="$1"
# Long enough (30 s each) for a start and an end under the sanitizers on a
# loaded machine; a hang fails after.
readonly start_tries=300 end_tries=300 pause=0.1

"$program" & pid=$!
window=""
for ((try = 0; try < start_tries; ++try)); do
  sleep "$pause"
  window=$(xdotool search --pid "$pid" --name "relativistische" 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
done
if [ -z "$window" ]; then
  echo "the window did not appear" >&2
  kill "$pid" 2>/dev/null
  exit 1
fi
xdotool windowclose "$window"
for ((try = 0; try < end_tries; ++try)); do
  kill -0 "$pid" 2>/dev/null || break
  sleep "$pause"
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program still runs without its window" >&2
  kill "$pid"
  exit 1
fi
wait "$pid"
status=$?
if [ "$status" -ne 0 ]; then
  echo "the program ended with status $status" >&2
  exit 1
fi
