#!/usr/bin/env bash
# staged_install.sh BUILD_DIR BUILT_PROGRAM VERSION APP_ID BINDIR DATADIR MODULEDIR
# Installs BUILD_DIR under a temporary DESTDIR with prefix /usr, checks the
# layout and the desktop files, then runs the installed program from an
# unrelated folder and compares its pictures with the built program's.
set -euo pipefail

build="$1" built="$2" version="$3" id="$4" bindir="$5" datadir="$6" moduledir="$7"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr >"$scratch/install.log" ||
    { cat "$scratch/install.log" >&2; fail "cmake --install"; }
root="$scratch/stage/usr"

expected=(
    "$bindir/kite3"
    "$moduledir/kite-media.so"
    "$datadir/pictures/Form4/Picture1.svg"
    "$datadir/audio/media.mid"
    "$datadir/audio/ao.wav"
    "$datadir/cursors/hand.svg"
    "$datadir/icons/kite-32.png"
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    "share/man/man6/kite3.6.gz"
    "share/doc/kite3/copyright"
    "share/doc/kite3/changelog.gz"
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || fail "missing /usr/$file"
done
[ -x "$root/$bindir/kite3" ] || fail "/usr/$bindir/kite3 is not executable"
# Nothing is installed outside the prefix.
[ "$(ls -A "$scratch/stage")" = "usr" ] || fail "files outside /usr: $(ls -A "$scratch/stage")"

desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$root/share/metainfo/$id.metainfo.xml" >"$scratch/appstream.log" 2>&1 ||
    { cat "$scratch/appstream.log" >&2; fail "appstreamcli validate"; }
grep -q "release version=\"$version\"" "$root/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not name release $version"
zcat "$root/share/man/man6/kite3.6.gz" | grep -q "kite3 $version" || fail "the manual page does not name version $version"

# From an unrelated folder, with a home of its own.
elsewhere="$scratch/elsewhere"
mkdir -p "$elsewhere" "$scratch/player"
cd "$elsewhere"
export HOME="$scratch/player" XDG_DATA_HOME="$scratch/player/data" XDG_CONFIG_HOME="$scratch/player/config"
unset KITE_ASSETS

[ "$("$root/$bindir/kite3" --version)" = "kite3 $version" ] || fail "--version does not print 'kite3 $version'"

"$built" --screenshots "$scratch/built" >/dev/null 2>"$scratch/built.log" ||
    { cat "$scratch/built.log" >&2; fail "the built program's --screenshots"; }
"$root/$bindir/kite3" --screenshots installed >/dev/null 2>"$scratch/installed.log" ||
    { cat "$scratch/installed.log" >&2; fail "the installed program's --screenshots"; }
grep -q "not found" "$scratch/installed.log" && { cat "$scratch/installed.log" >&2; fail "assets not found"; }

# The installed program draws the same pictures as the built one: it found
# its own copy of the assets, and its media module (the settings window
# shows the soundfont the module finds, the opening window a playing video). The credits roll on real timers, so their
# pictures differ from run to run.
count=0
for picture in "$scratch"/built/*.png; do
    name="$(basename "$picture")"
    case "$name" in *credits*) continue ;; esac
    cmp -s "$picture" "installed/$name" || fail "installed/$name differs from the built program's"
    count=$((count + 1))
done
[ "$count" -ge 10 ] || fail "only $count screenshots written"

# Moved to another prefix as a whole, it still finds them.
mv "$scratch/stage/usr" "$scratch/moved"
"$scratch/moved/$bindir/kite3" --screenshots moved >/dev/null 2>"$scratch/moved.log" ||
    { cat "$scratch/moved.log" >&2; fail "the moved program's --screenshots"; }
cmp -s "$scratch/built/06-room.png" moved/06-room.png || fail "the moved program draws a different room"
echo "staged install: ${#expected[@]} files in place, $count screenshots match"
