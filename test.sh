#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: -R Storage.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/packages.sh

install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset release --log-level=WARNING -DYARLSTEAD_TESTS=ON >/dev/null
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
