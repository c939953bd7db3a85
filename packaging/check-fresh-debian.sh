#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-fresh-debian.sh DEB [FOLDER] [DISPLAY]
# Installs DEB into a minimal Debian 12 made by debootstrap in FOLDER
# (default build/fresh-debian, kept between runs; needs root and the
# network), then runs the game from an unrelated folder: --version,
# --screenshots under the offscreen platform, and, when DISPLAY names a
# running X server, the desktop entry's command as a menu would start it.
set -euo pipefail

deb="$(realpath "$1")"
root="$(realpath -m "${2:-build/fresh-debian}")"
display="${3:-}"
say() { printf 'check: %s\n' "$*" >&2; }

if [ ! -x "$root/usr/bin/apt-get" ]; then
    say "making a minimal Debian 12 in $root"
    debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >&2
    printf '%s\n' "deb http://deb.debian.org/debian bookworm main" \
        "deb http://deb.debian.org/debian bookworm-updates main" \
        "deb http://deb.debian.org/debian-security bookworm-security main" >"$root/etc/apt/sources.list"
fi

mount -t proc proc "$root/proc"
mounted=("$root/proc")
cleanup() { for m in "${mounted[@]}"; do umount "$m"; done; }
trap cleanup EXIT
# Places inside the throw-away system, relative to its root.
player_home=home/player
elsewhere=tmp/elsewhere
in_root() { chroot "$root" env -i HOME="/$player_home" LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games "$@"; }

cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root apt-get install -y -qq "/tmp/$(basename "$deb")" >&2
say "installed: $(in_root dpkg-query -W -f='${Package} ${Version}' kite3)"

in_root sh -c "mkdir -p /$elsewhere && cd /$elsewhere && kite3 --version"
in_root sh -c 'cd "/$1" && QT_QPA_PLATFORM=offscreen kite3 --screenshots shots >/dev/null 2>shots.log \
               || { cat shots.log; exit 1; }; ls shots | wc -l' sh "$elsewhere"
cp "$root/$elsewhere/shots/06-room.png" "$(dirname "$deb")/fresh-debian-room.png"
say "the room as drawn there: $(dirname "$deb")/fresh-debian-room.png"

if [ -n "$display" ]; then
    mkdir -p "$root/tmp/.X11-unix"
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
    mounted=("$root/tmp/.X11-unix" "${mounted[@]}")
    command="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.example.kite3.desktop")"
    say "starting the menu entry's command '$command' on $display"
    pid="$(in_root sh -c "cd / && DISPLAY=$display $command >/$elsewhere/menu.log 2>&1 & echo \$!")"
    sleep 10
    say "it runs in $(readlink "/proc/$pid/cwd"), as $(readlink "/proc/$pid/exe")"
    DISPLAY="$display" import -window root "$(dirname "$deb")/fresh-debian-menu.png"
    say "the screen: $(dirname "$deb")/fresh-debian-menu.png"
    kill "$pid"
fi
