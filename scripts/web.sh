# The web edition: build-web/relcam.html (emscripten), its browser tests
# (node, puppeteer-core and Debian's chromium) and its benchmark. Sourced
# by scripts/common.sh; run.sh --web, test.sh and bench.sh call the
# functions below, and each installs what it needs: the window's packages
# (common.sh) are not needed for the page, nor the page's for the window.

# The page's build: CMake, Debian's emscripten with the acorn parser its
# optimiser needs, node (which also runs build-page.mjs), from Debian's
# nodejs unless the command is there already, the deflater the page's
# build packs the module and the pictures with, and npm for the libraries
# the page bundles (package-lock.json); the worksheet's font, which the
# page embeds into its PDF.
RELCAM_WEB_PACKAGES=(cmake make emscripten node-acorn node-pako fonts-liberation)
command -v node > /dev/null || RELCAM_WEB_PACKAGES+=(nodejs)
command -v npm > /dev/null || RELCAM_WEB_PACKAGES+=(npm)
# Its tests and benchmark, besides: the browser.
RELCAM_WEB_TEST_PACKAGES=(chromium)

# relcam_install_packages <package>...: installs those that are missing,
# with common.sh's installer (which installs the list RELCAM_PACKAGES; the
# local list stands in for it during the call).
relcam_install_packages() {
  local RELCAM_PACKAGES=("$@")
  relcam_install_dependencies
}

RELCAM_WEB_BUILD="$RELCAM_ROOT/build-web"
RELCAM_WEB_PAGE="$RELCAM_WEB_BUILD/relcam.html"

# Debian's emscripten runs its optimiser under node and finds acorn here.
# Its libraries come prebuilt in the package's frozen cache, so the build
# needs no writable cache and downloads nothing (ports are not used).
relcam_web_environment() {
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
}

# Configures (once) and builds build-web/relcam.html and the benchmark.
relcam_web_build() {
  relcam_web_environment
  relcam_web_node_modules build
  # emcc runs its clang through ccache where it is installed, as the
  # native build does (see relcam_build in common.sh).
  if command -v ccache > /dev/null; then
    export EM_COMPILER_WRAPPER=ccache CCACHE_BASEDIR="${CCACHE_BASEDIR:-$RELCAM_ROOT}" CCACHE_NOHASHDIR=1
  fi
  if [ ! -f "$RELCAM_WEB_BUILD/CMakeCache.txt" ]; then
    emcmake cmake -S "$RELCAM_ROOT/web" -B "$RELCAM_WEB_BUILD" -DCMAKE_BUILD_TYPE=Release
  fi
  cmake --build "$RELCAM_WEB_BUILD" --parallel "$(nproc)"
}

# relcam_web_node_modules [build]: the libraries the page bundles and,
# without "build", the test tools too, exactly as the lock file pins them.
# A stamp per kind records the lock file it was installed from (npm ci
# starts from an empty node_modules, which removes both).
relcam_web_node_modules() {
  local lock="$RELCAM_ROOT/package-lock.json"
  local all="$RELCAM_ROOT/node_modules/.relcam-all" page="$RELCAM_ROOT/node_modules/.relcam-page"
  local stamp current=("$all")
  [ "${1:-}" = build ] && current+=("$page")
  for stamp in "${current[@]}"; do
    if [ -f "$stamp" ] && [ ! "$lock" -nt "$stamp" ]; then return 0; fi
  done
  if [ "${1:-}" = build ]; then
    (cd "$RELCAM_ROOT" && npm ci --omit=dev --no-audit --no-fund) && touch "$page"
  else
    (cd "$RELCAM_ROOT" && npm ci --no-audit --no-fund) && touch "$all" "$page"
  fi
}

# relcam_web_test <native build dir>: the page's tests (node, and headless
# Chromium); the frames are compared with that build's relcam-render, the
# object pictures of own pictures with its relcam-object-picture. As many
# test files run at once as there are cores (as ctest runs the native
# tests): each file launches its own browsers, each with a fresh profile and
# a debugging port of its own choosing, and writes only into temporary
# folders of its own.
relcam_web_test() {
  relcam_install_packages "${RELCAM_WEB_PACKAGES[@]}" "${RELCAM_WEB_TEST_PACKAGES[@]}"
  relcam_web_node_modules
  relcam_web_build
  echo "Tests of $RELCAM_WEB_PAGE"
  (cd "$RELCAM_ROOT" && RELCAM_PAGE="$RELCAM_WEB_PAGE" \
    RELCAM_RENDER="$1/tools/relcam-render" \
    RELCAM_OBJECT_PICTURE="$1/tests/pictureio/relcam-object-picture" \
    node --test --test-concurrency="$(nproc)" tests/web/*.test.mjs)
}

# relcam_web_bench <native build dir>: the WebAssembly frame beside the
# native one (same inputs), and the page's CPU use during a paced run.
relcam_web_bench() {
  relcam_install_packages "${RELCAM_WEB_PACKAGES[@]}" "${RELCAM_WEB_TEST_PACKAGES[@]}"
  relcam_web_node_modules
  relcam_web_build
  local native
  native="$("$1/bench/relcam-bench" --benchmark_filter='^BM_RenderFrame/camera$' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json)"
  local wasm
  wasm="$(node --no-experimental-fetch "$RELCAM_WEB_BUILD/relcam-web-bench.js" "$RELCAM_ROOT/assets")"
  (cd "$RELCAM_ROOT" && RELCAM_PAGE="$RELCAM_WEB_PAGE" \
    node tests/web/bench-report.mjs "$native" "$wasm")
}

# Builds the page, prints its path and opens it where a display and a
# browser exist.
relcam_web_run() {
  relcam_install_packages "${RELCAM_WEB_PACKAGES[@]}"
  relcam_web_build
  echo "$RELCAM_WEB_PAGE"
  if { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; } && command -v xdg-open > /dev/null; then
    xdg-open "$RELCAM_WEB_PAGE" > /dev/null 2>&1 &
  fi
}
