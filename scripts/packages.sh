# shellcheck shell=bash
# The Debian packages that the project needs, and a way to install those that are missing.
# Of "a|b" either will do, and the first is the one installed.

GAME_PACKAGES=(
  g++ cmake ninja-build pkgconf python3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev
  libimgui-dev libstb-dev
  "libcurl4-openssl-dev|libcurl4-gnutls-dev" ca-certificates
  libcli11-dev libfmt-dev libglm-dev libphysfs-dev libsndfile1-dev libutf8proc-dev nlohmann-json3-dev
  zlib1g-dev
  librsvg2-bin fonts-lato fonts-vollkorn abcmidi fluidsynth sox timgm6mb-soundfont
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev libbrotli-dev
  openjdk-17-jdk-headless openssl opus-tools xdotool xvfb
)

is_installed() {
  local choices choice
  IFS='|' read -ra choices <<<"$1"
  for choice in "${choices[@]}"; do
    [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$choice" 2>/dev/null) =~ (^| )installed ]] &&
      return 0
  done
  return 1
}

as_root() {
  if ((EUID == 0)); then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "There is no sudo here. Install them as root, and try again." >&2
    return 1
  fi
}

install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This system has no Debian packages. It needs its own kind of: $*"
    return
  fi
  local package missing=()
  for package in "$@"; do
    is_installed "$package" || missing+=("${package%%|*}")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing the missing packages: ${missing[*]}"
  as_root apt-get update --quiet
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install --quiet --yes --no-install-recommends --no-remove "${missing[@]}" </dev/null
}
