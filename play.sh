#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/packages.sh"

(
  cd "$root"
  install_missing "${GAME_PACKAGES[@]}"
  cmake --preset release --log-level=WARNING >/dev/null
  cmake --build --preset release --target yarlstead playtest
) >&2

exec "$root/build/bin/yarlstead" "$@"
