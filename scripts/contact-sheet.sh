#!/usr/bin/env bash
# Makes contact sheets of every screen, in three languages and three sizes, in build/sheets/.
# Usage: contact-sheet.sh [HANDSETS [STOPS]], two patterns, as in: contact-sheet.sh 1024x768 raids
# SCREENSHOTS may name a program that is built already.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/packages.sh
install_missing imagemagick

if [[ -z ${SCREENSHOTS:-} ]]; then
  install_missing "${GAME_PACKAGES[@]}"
  cmake --preset release --log-level=WARNING >/dev/null
  cmake --build --preset release --target screenshots
  SCREENSHOTS=build/bin/screenshots
fi

# The single pictures stay beside the sheets, at their full size.
make_sheets() {
  set -e
  local stops=$1 handset=$2 folder=build/sheets/$2 group
  rm -rf "$folder"
  "$SCREENSHOTS" "$folder" "$handset" "$stops"
  for group in "$folder"/*/; do
    montage -font Lato-Bold -pointsize 18 -fill white -background '#2b1d16' -label %t "$group"*.png \
      -tile 2x3 -geometry '1280x>+4+2' -depth 8 -quality 90 "${group%/}-%d.jpg"
  done
  echo "$folder"
}
export -f make_sheets
export SCREENSHOTS

"$SCREENSHOTS" | grep -E -- "${1:-}" |
  xargs --max-procs="$(nproc)" --max-args=1 bash -c 'make_sheets "$@"' - "${2:-}"
