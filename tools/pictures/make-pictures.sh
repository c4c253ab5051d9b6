#!/bin/sh
# Regenerates every picture in assets/ from assets/sources/ and the
# measurements in tools/pictures/PictureMeasurements.h: the eight BMPs
# (the info page in German and in English among them), relcam.ico and
# icons/relcam-*.png. Needs the Liberation Sans font (fonts-liberation).
# The build directory defaults to build-pictures-tool/ in the repository;
# set RELCAM_TOOL_BUILD to use another.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${RELCAM_TOOL_BUILD:-$root/build-pictures-tool}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DRELCAM_BUILD_TESTS=OFF -DRELCAM_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target relcam-make-pictures
cd "$root"
QT_QPA_PLATFORM=offscreen "$build/tools/relcam-make-pictures" assets
