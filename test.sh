#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test.
#   ./test.sh             optimised build in build/
#   ./test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer in build-sanitize/,
#                         the tests those add power to (the format check and the
#                         web edition's tests run only in the first)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

preset=release
case "${1:-}" in
  "") ;;
  --sanitize) preset=sanitize ;;
  -h|--help)
    echo "usage: ./test.sh [--sanitize]"
    exit 0
    ;;
  *)
    echo "test.sh: unknown option '$1' (accepted: --sanitize)" >&2
    exit 2
    ;;
esac

# Besides the window's packages: ccache, which keeps compiled files between
# builds and clones, and clang-format for the format check.
RELCAM_PACKAGES+=("${RELCAM_TEST_PACKAGES[@]}" ccache clang-format)
relcam_install_dependencies
if [ "$preset" = release ]; then relcam_check_format; fi
relcam_build "$preset" -DRELCAM_WERROR=ON -DRELCAM_BUILD_TESTS=ON -DRELCAM_BUILD_BENCH=ON
cd "$RELCAM_ROOT"
ctest --preset "$preset" --parallel "$(nproc)"
if [ "$preset" = release ]; then relcam_web_test "$RELCAM_ROOT/build"; fi
