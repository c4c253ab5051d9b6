#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh             optimised build in build/
#   ./test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer in build-sanitize/
#                         (the web edition's tests run only in the first)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

build_dir="$RELCAM_ROOT/build"
build_type=Release
extra=()
case "${1:-}" in
  "") ;;
  --sanitize)
    build_dir="$RELCAM_ROOT/build-sanitize"
    build_type=RelWithDebInfo
    extra=(-DRELCAM_SANITIZE=ON)
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    ;;
  -h|--help)
    echo "usage: ./test.sh [--sanitize]"
    exit 0
    ;;
  *)
    echo "test.sh: unknown option '$1' (accepted: --sanitize)" >&2
    exit 2
    ;;
esac

relcam_install_dependencies
relcam_build "$build_dir" "$build_type" "${extra[@]}"
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc)"
if [ "${1:-}" != --sanitize ]; then relcam_web_test "$build_dir"; fi
