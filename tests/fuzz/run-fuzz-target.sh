#!/bin/sh
# run-fuzz-target.sh <fuzzer> <folder for what it finds> <corpus> <seconds>
# Runs a libFuzzer target from the committed corpus for a few seconds; new
# inputs and any crashing input go to the folder, not into the corpus.
set -eu
fuzzer=$1 found=$2 corpus=$3 seconds=$4
mkdir -p "$found"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
  -artifact_prefix="$found/" "$found" "$corpus"
