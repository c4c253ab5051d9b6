# Shared set-up for run.sh, test.sh and bench.sh: installs whatever of the
# build and test dependencies is missing (Debian 12 packages), then offers
# a configure-and-build helper. Sourced, not run.

RELCAM_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building and starting the window needs: the compiler and build
# tools, Qt 6 Widgets (+ SVG for users' SVG pictures and the picture
# generator), Qt's Linguist tools that compile the program's English
# catalogue and Qt's own translations for the German file dialogs and
# message boxes, giflib for the run export, the window font's
# metric-compatible substitute and a font with the program's own signs
# (◀ ▶ ▸ γ √, which Liberation lacks).
RELCAM_PACKAGES=(
  g++ make cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxkbcommon-dev
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  libgif-dev
  fonts-liberation fonts-dejavu-core
)
# What the tests, the benchmark and the package add (test.sh, bench.sh):
# the test and benchmark frameworks, the JSON parser with which the content
# test reads the page's content back, the validators for the desktop
# files, a virtual X server with a driver for the test of a window
# destroyed from outside, poppler's PDF tools that read the worksheets
# back, dpkg-dev and file, with which the package's dependencies are
# computed from the binaries, zlib, with which the picture checks' tests
# make compressed streams of known sizes, and a window manager with X's
# property reader and ImageMagick, under which the window's maximised
# starts are tested as a desktop maximises it.
RELCAM_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  desktop-file-utils appstream
  xvfb xauth xdotool libxcb1-dev
  openbox x11-utils imagemagick
  poppler-utils
  dpkg-dev file
  zlib1g-dev
)

relcam_install_dependencies() {
  local missing=()
  local package
  for package in "${RELCAM_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo > /dev/null; then
      echo "$(basename "$0"): these Debian packages are missing and there is no sudo to install them;" \
        "as root run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

# relcam_build <preset> [extra cmake arguments...]
# Configures and builds with a preset of CMakePresets.json (release, debug,
# sanitize); the build folder is the preset's. Where ccache is installed
# (./test.sh installs it), compilations go through it: a file compiled
# before with the same preprocessed text and options is taken from its
# cache (in ~/.cache/ccache), so that a fresh clone does not compile
# everything again. Paths are hashed relative to the clone, so that
# clones in other folders share the cache.
relcam_build() {
  local preset="$1"
  shift
  local launcher=()
  if command -v ccache > /dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$RELCAM_ROOT}" CCACHE_NOHASHDIR=1
  fi
  (cd "$RELCAM_ROOT" && cmake --preset "$preset" "${launcher[@]}" "$@" &&
    cmake --build --preset "$preset" --parallel "$(nproc)")
}

# relcam_check_format: every C++ file of the tree is as clang-format
# (Debian 12's version 14) lays it out with .clang-format; prints the
# differences and fails otherwise. `clang-format -i <file>` mends a file.
relcam_check_format() {
  local files
  if git -C "$RELCAM_ROOT" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    mapfile -t files < <(git -C "$RELCAM_ROOT" ls-files --cached --others --exclude-standard '*.cpp' '*.h')
  else
    mapfile -t files < <(cd "$RELCAM_ROOT" && find . -path './build*' -prune -o -path ./node_modules -prune \
      -o \( -name '*.cpp' -o -name '*.h' \) -print)
  fi
  echo "Format check of ${#files[@]} C++ files"
  (cd "$RELCAM_ROOT" && clang-format --dry-run --Werror "${files[@]}")
}

# The web edition's packages and build, test and run steps.
source "$RELCAM_ROOT/scripts/web.sh"
