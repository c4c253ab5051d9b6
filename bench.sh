#!/usr/bin/env bash
# Builds the optimised program and runs the benchmark (not part of the tests).
# Extra arguments go to the benchmark, e.g. ./bench.sh --benchmark_filter=RenderFrame
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

RELCAM_PACKAGES+=("${RELCAM_TEST_PACKAGES[@]}")
relcam_install_dependencies
relcam_build release -DRELCAM_BUILD_TESTS=ON -DRELCAM_BUILD_BENCH=ON
"$RELCAM_ROOT/build/bench/relcam-bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true "$@"
relcam_web_bench "$RELCAM_ROOT/build"
