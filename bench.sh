#!/usr/bin/env bash
# Builds the optimised program and runs the benchmark (not part of the tests).
# Extra arguments go to the benchmark, e.g. ./bench.sh --benchmark_filter=RenderFrame
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

RELCAM_PACKAGES+=("${RELCAM_TEST_PACKAGES[@]}")
relcam_install_dependencies
relcam_build release -DRELCAM_BUILD_TESTS=ON -DRELCAM_BUILD_BENCH=ON
bench="$RELCAM_ROOT/build/bench/relcam-bench"
"$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_filter=-BM_WorstFrame "$@"
# The worst frame of every run the program offers, natively, with one thread
# and with the window's two, beside the floor (BM_FrameFloor, and floor_us
# measured within each row's run): about a minute.
echo
echo "Worst frames (native; x_floor: worst frame / copy floor, pair: with the comparison on)"
"$bench" --benchmark_filter='^BM_FrameFloor$|^BM_WorstFrame' --benchmark_counters_tabular=true
relcam_web_bench "$RELCAM_ROOT/build"
