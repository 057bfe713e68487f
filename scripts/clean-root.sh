#!/usr/bin/env bash
# Runs ./play.sh and ./test.sh from a fresh clone in a minimal Debian 12 root, to show that each
# installs all it needs. As root: clean-root.sh FOLDER [play|test]. The root is left for a look.
# For play, a display can be lent with DISPLAY; without one, the game must say so and stop.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/packages.sh

root=${1:?"Usage: clean-root.sh FOLDER [play|test]"}
command=${2:-test}
[[ $command == play || $command == test ]] || { echo "Usage: clean-root.sh FOLDER [play|test]" >&2; exit 2; }
((EUID == 0)) || { echo "This needs root, for debootstrap and chroot." >&2; exit 1; }
[[ ! -e $root ]] || { echo "$root is there already; name a new folder." >&2; exit 1; }

# The mirror is the one this machine's own apt sources name for the release, so the tree names none.
release_mirror() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -r $file ]] || continue
    # One line a source: deb [options] URI SUITE COMPONENTS...
    awk '$1 == "deb" { sub(/ \[[^]]*\]/, ""); $0 = $0; if ($3 == "bookworm") { print $2; exit } }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -r $file ]] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
         { uri = ""; release = 0
           for (i = 1; i <= NF; i++) {
             if ($i ~ /^URIs:/) { split($i, words, /[ \t]+/); uri = words[2] }
             if ($i ~ /^Suites:/ && (" " $i " ") ~ / bookworm /) release = 1
           }
           if (uri != "" && release) { print uri; exit } }' "$file"
  done
}

install_missing debootstrap
mirror=$(release_mirror | sed -n 1p)
[[ -n $mirror ]] || { echo "This machine's apt sources name no mirror for bookworm." >&2; exit 1; }
debootstrap --variant=minbase bookworm "$root" "$mirror"
git clone --quiet . "$root/root/yarlstead"
cp /etc/resolv.conf "$root/etc/resolv.conf"

mounted=()
unmount() { for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || true; done; }
trap unmount EXIT
for folder in proc sys dev dev/pts tmp/.X11-unix; do
  [[ -d /$folder ]] || continue
  mkdir -p "$root/$folder"
  mount --bind "/$folder" "$root/$folder"
  mounted+=("$root/$folder")
done

if [[ $command == play && -n ${DISPLAY:-} ]]; then
  # Twenty seconds of the game in a window, then the clean quit of a SIGTERM.
  run='./play.sh --version && { timeout 20 ./play.sh --profile /tmp/profile; (($? == 124)); }'
elif [[ $command == play ]]; then
  run='./play.sh --version && ! ./play.sh --profile /tmp/profile'
else
  run='./test.sh'
fi
chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  DISPLAY="${DISPLAY:-}" bash -c "cd /root/yarlstead && $run"
