#!/usr/bin/env bash
# A contact sheet of every texture's level 0, each labelled with its name, for a person to review.
# Usage: make_sheet.sh <data folder> <sheet.png>
# The sheet is only for review: when imagemagick cannot make it, the build goes on without it.
set -euo pipefail
export LC_ALL=C
data=$1 out=$2
if ! command -v montage >/dev/null; then
    echo "make_sheet.sh: montage (imagemagick) is missing; no contact sheet" >&2
    exit 0
fi
font=()
dejavu=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -f "$dejavu" ] && font=(-font "$dejavu")
cd "$data"
args=()
while IFS= read -r f; do
    args+=(-label "${f#./}" "$f")
done < <(find . -name '*0.bmp' | sort)
if montage "${args[@]}" -tile 6x -geometry '256x256>+6+6' -background '#202020' -fill '#e0e0e0' \
    "${font[@]}" -pointsize 12 "$out.part.png"; then
    mv "$out.part.png" "$out"
else
    rm -f "$out.part.png"
    echo "make_sheet.sh: montage failed; no contact sheet" >&2
fi
