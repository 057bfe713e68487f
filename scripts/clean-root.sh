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

install_missing debootstrap
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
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
