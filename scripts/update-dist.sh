#!/usr/bin/env bash
# Builds the page afresh and puts it into dist/ with its version, the
# copy users open or download. The page's tests fail while dist/relcam.html
# differs from a fresh build, so run this after every change of the page's
# sources (web/, the pictures, the texts, the translations, the C++ the
# module is built from) and commit dist/ with the change.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
relcam_install_packages "${RELCAM_WEB_PACKAGES[@]}"
relcam_web_build
cp "$RELCAM_WEB_PAGE" "$RELCAM_ROOT/dist/relcam.html"
sed -n 's/^project(relcam VERSION \([0-9.]*\).*/\1/p' "$RELCAM_ROOT/CMakeLists.txt" \
  > "$RELCAM_ROOT/dist/VERSION"
echo "dist/relcam.html, version $(cat "$RELCAM_ROOT/dist/VERSION")"
