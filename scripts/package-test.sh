#!/usr/bin/env bash
# Checks the Debian package the way a school's computer meets it: lintian on
# the host, then a fresh minimal Debian 12 root (no compiler, no Qt) in a
# folder, where `apt-get install ./relcam_*.deb` must bring in everything,
# relcam-render must answer --help and write a frame, and the window must
# start under a virtual X server and keep running until it is stopped.
#
#   scripts/package-test.sh [--keep] [relcam_<version>_amd64.deb]
#
# Default package: the one `cmake --build build --target package` wrote.
# Runs as root (debootstrap, chroot). The minimal root is downloaded once
# from the Debian mirror this machine's apt uses (RELCAM_DEBIAN_MIRROR
# overrides it) and kept as a tarball in RELCAM_PACKAGE_TEST_CACHE
# (default /var/tmp/relcam-package-test); every run unpacks a new copy and
# removes it afterwards (--keep leaves it for a look and prints where).
set -euo pipefail

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SUITE=bookworm
CACHE_DIR="${RELCAM_PACKAGE_TEST_CACHE:-/var/tmp/relcam-package-test}"
TARBALL="$CACHE_DIR/$SUITE-minbase.tgz"
# How long the window has to stay up, in seconds, and the virtual screen.
WINDOW_SECONDS=8
SCREEN="1920x1080x24"
# The frame relcam-render writes: a PNG of the camera frame's size.
FRAME_WIDTH=1500
FRAME_HEIGHT=300

keep=0
deb=""
for argument in "$@"; do
  case "$argument" in
    --keep) keep=1 ;;
    -h|--help) sed -n '2,15p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "package-test.sh: unknown option '$argument'" >&2; exit 2 ;;
    *) deb="$argument" ;;
  esac
done

fail() { echo "package-test.sh: $*" >&2; exit 1; }
step() { echo "== $*"; }

[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap and chroot)"

if [ -z "$deb" ]; then
  shopt -s nullglob
  debs=("$ROOT_DIR"/build/relcam_*_amd64.deb)
  shopt -u nullglob
  [ "${#debs[@]}" -eq 1 ] ||
    fail "expected one build/relcam_*_amd64.deb (found ${#debs[@]}); run: cmake --build build --target package"
  deb="${debs[0]}"
fi
[ -f "$deb" ] || fail "no package file '$deb'"
deb="$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")"

missing=()
for tool in debootstrap lintian; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ "${#missing[@]}" -gt 0 ]; then
  step "installing ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The mirror of the host's own Debian sources (deb822 or one-line format),
# not its security archive.
mirror="${RELCAM_DEBIAN_MIRROR:-}"
if [ -z "$mirror" ]; then
  mirror="$(grep -hsE '^[[:space:]]*(URIs:|deb[[:space:]])' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
              /etc/apt/sources.list.d/*.list |
            grep -oE '(https?|file)://[^[:space:]]*/debian/?([[:space:]]|$)' | head -n 1 | tr -d '[:space:]' || true)"
  mirror="${mirror:-http://deb.debian.org/debian}"
fi

step "lintian $(basename "$deb")"
lintian_out="$(lintian --display-info --pedantic "$deb" 2>&1)" || true
echo "${lintian_out:-(no findings)}"
if grep -q '^E:' <<<"$lintian_out"; then
  fail "lintian reports errors"
fi

if [ ! -f "$TARBALL" ]; then
  step "downloading a minimal $SUITE root from $mirror (once)"
  mkdir -p "$CACHE_DIR"
  work="$(mktemp -d "$CACHE_DIR/make.XXXXXX")"
  debootstrap --variant=minbase --make-tarball="$TARBALL.part" "$SUITE" "$work/root" "$mirror"
  rm -rf "$work"
  mv "$TARBALL.part" "$TARBALL"
fi

chroot_dir="$(mktemp -d /var/tmp/relcam-chroot.XXXXXX)"
# The root's top folder must be open to every user, as / is (apt's _apt).
chmod 755 "$chroot_dir"
cleanup() {
  local mount_point
  for mount_point in dev/pts dev proc; do
    if mountpoint -q "$chroot_dir/$mount_point"; then umount -l "$chroot_dir/$mount_point"; fi
  done
  if [ "$keep" -eq 1 ]; then
    echo "the root is kept in $chroot_dir"
  else
    rm -rf --one-file-system "$chroot_dir"
  fi
}
trap cleanup EXIT

step "unpacking a fresh $SUITE root in $chroot_dir"
debootstrap --variant=minbase --unpack-tarball="$TARBALL" "$SUITE" "$chroot_dir" "$mirror" >/dev/null
mount -t proc proc "$chroot_dir/proc"
mount --bind /dev "$chroot_dir/dev"
mount --bind /dev/pts "$chroot_dir/dev/pts"
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
cp "$deb" "$chroot_dir/tmp/"

in_root() {
  chroot "$chroot_dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
# The programs run as an ordinary user, as in a classroom.
TEST_USER=pupil
as_user() {
  chroot --userspec="$TEST_USER:$TEST_USER" "$chroot_dir" /usr/bin/env -i PATH=/usr/bin:/bin \
    HOME="/home/$TEST_USER" LANG=C.UTF-8 "$@"
}

step "the root is pristine: no compiler, no Qt"
in_root sh -c '! command -v cc && ! command -v c++ && ! command -v g++' >/dev/null ||
  fail "the root has a compiler"
if in_root dpkg-query -W -f='${Status}\n' libqt6core6 2>/dev/null | grep -q 'install ok installed'; then
  fail "the root already has Qt"
fi

step "apt-get install ./$(basename "$deb")"
in_root apt-get update -qq
in_root apt-get install -y -q "/tmp/$(basename "$deb")"
in_root dpkg-query -W -f='${Package} ${Version} ${Status}\n' relcam
echo "Depends: $(in_root dpkg-query -W -f='${Depends}' relcam)"

in_root useradd --create-home --user-group "$TEST_USER"

step "relcam-render --help"
help="$(as_user relcam-render --help)"
grep -q '^Usage: relcam-render' <<<"$help" || fail "relcam-render --help printed no usage"
echo "$help" | head -n 3
[ -f "$chroot_dir/usr/share/man/man1/relcam-render.1.gz" ] || fail "no manual page"

step "relcam-render writes a frame"
frame="home/$TEST_USER/frame.png"
as_user relcam-render --object bike --speed 0.80 --distance 40 --shift 250 --out "/$frame"
# PNG signature, then the IHDR chunk's width and height (big-endian, bytes 16-23).
signature="$(od -An -tx1 -N8 "$chroot_dir/$frame" | tr -d ' \n')"
[ "$signature" = 89504e470d0a1a0a ] || fail "the frame is not a PNG file"
read -r width height < <(od -An -tu1 -j16 -N8 "$chroot_dir/$frame" |
  awk '{ print ($1 * 16777216 + $2 * 65536 + $3 * 256 + $4), ($5 * 16777216 + $6 * 65536 + $7 * 256 + $8) }')
[ "$width" -eq "$FRAME_WIDTH" ] && [ "$height" -eq "$FRAME_HEIGHT" ] ||
  fail "the frame is ${width}x${height}, not ${FRAME_WIDTH}x${FRAME_HEIGHT}"
echo "frame.png: ${width}x${height} PNG"

step "the window starts under a virtual X server and runs for ${WINDOW_SECONDS} s"
in_root apt-get install -y -q --no-install-recommends xvfb xauth >/dev/null
# timeout's status 124 means the program was still running when stopped;
# anything else means it ended (or crashed) on its own.
set +e
as_user xvfb-run -a -s "-screen 0 $SCREEN" sh -c "timeout $WINDOW_SECONDS relcam; echo \$? > /tmp/relcam-status" \
  2> "$chroot_dir/tmp/relcam-stderr"
set -e
status="$(cat "$chroot_dir/tmp/relcam-status" 2>/dev/null || echo none)"
if [ -s "$chroot_dir/tmp/relcam-stderr" ]; then
  echo "relcam's standard error:"
  cat "$chroot_dir/tmp/relcam-stderr"
fi
[ "$status" = 124 ] || fail "the window ended by itself (status $status) instead of running until stopped"
echo "relcam was running after ${WINDOW_SECONDS} s and was stopped"

step "passed: the package installs on a pristine $SUITE and both programs run"
