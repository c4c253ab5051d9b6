#!/bin/sh
# The window program's options answer without a display: --help, --version
# and a wrong --lang end at once with their status; the window is not
# opened (no DISPLAY, no platform plugin would be found).
set -u
relcam=$1
failures=0
expect() {
  expected_status=$1 pattern=$2
  shift 2
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$relcam" "$@" 2>&1)
  status=$?
  if [ "$status" -ne "$expected_status" ] || ! printf '%s\n' "$output" | grep -q -- "$pattern"; then
    echo "relcam $*: status $status (expected $expected_status), output:"
    printf '%s\n' "$output"
    failures=$((failures + 1))
  fi
}
expect 0 "--lang <de|en>" --help
expect 0 "^relcam [0-9]" --version
expect 2 "unknown language 'fr'" --lang fr
expect 2 "unknown language 'english'" --lang=english
expect 2 "unknown language 'en_US'" --lang en_US
expect 2 "Missing value after '--lang'" --lang
exit "$failures"
