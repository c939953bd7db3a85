#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the small test videos and disc image under tests/fixtures/video/:
# one second each, in the codecs the companion disc's era used.
#   cinepak_pcm.avi       Cinepak video, 8-bit PCM sound
#   msvideo1_imaadpcm.avi Microsoft Video 1 video, IMA ADPCM sound
#   msvideo1_msadpcm.avi  Microsoft Video 1 video, Microsoft ADPCM sound
#   truncated.avi         the first half of cinepak_pcm.avi
#   disc.iso              plain ISO 9660 (upper-case 8.3 names, ";1" suffixes):
#                         PROGRAM/AVI/XTSELE11.AVI (the Cinepak clip) and
#                         PROGRAM/AVI/XTSELE12.AVI (the Microsoft ADPCM clip)
# Needs ffmpeg and genisoimage (Debian packages of the same names); the tests
# only read the committed results.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$root/tests/fixtures/video"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

exact=(-fflags +bitexact -flags:v +bitexact -flags:a +bitexact -map_metadata -1)

ffmpeg -v error -y -f lavfi -i "testsrc=size=160x120:rate=15" \
    -f lavfi -i "sine=frequency=440:sample_rate=11025" -t 1 \
    -c:v cinepak -c:a pcm_u8 -ac 1 "${exact[@]}" "$out/cinepak_pcm.avi"

for adpcm in ima_wav ms; do
    ffmpeg -v error -y -f lavfi -i "smptebars=size=160x120:rate=15" \
        -f lavfi -i "sine=frequency=660:sample_rate=22050" -t 1 \
        -c:v msvideo1 -c:a "adpcm_$adpcm" -ac 1 "${exact[@]}" "$out/msvideo1_${adpcm%_wav}adpcm.avi"
done

size="$(stat -c %s "$out/cinepak_pcm.avi")"
head -c $((size / 2)) "$out/cinepak_pcm.avi" > "$out/truncated.avi"

mkdir -p "$work/disc/program/avi"
cp "$out/cinepak_pcm.avi" "$work/disc/program/avi/xtsele11.avi"
cp "$out/msvideo1_msadpcm.avi" "$work/disc/program/avi/xtsele12.avi"
# No -J or -R: only the plain ISO 9660 names, as the oldest discs have them.
# A fixed date keeps the image the same from run to run.
find "$work/disc" -exec touch -d '2000-03-10 12:00:00 UTC' {} +
genisoimage -quiet -no-pad -V KITE3DISC -o "$out/disc.iso" "$work/disc"

ls -l "$out"
