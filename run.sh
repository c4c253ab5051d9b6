#!/usr/bin/env bash
# Installs what the window needs, builds the optimised program and starts it.
#   ./run.sh --web  installs what the page needs, builds the one-file web
#                   edition and prints its path
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
if [ "${1:-}" = --web ]; then relcam_web_run; exit 0; fi

relcam_install_dependencies
# The programs only: no tests, no benchmark (./test.sh builds them).
relcam_build release -DRELCAM_BUILD_TESTS=OFF -DRELCAM_BUILD_BENCH=OFF

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "  To run without a screen: xvfb-run -a -s \"-screen 0 1920x1080x24\" $RELCAM_ROOT/build/ui/relcam" >&2
  exit 1
fi
exec "$RELCAM_ROOT/build/ui/relcam" "$@"
