#!/usr/bin/env bash
# Speaks every line of the voice table into the working folder, one voice file per line.
#
# Usage: make_voices.sh <voice table> <data folder> <cache folder> <sk_vocwrap> [file ...]
# With files (paths in the working folder), only those clips are spoken.
#
# The table has one clip per line: the file's path in the working folder, a tab, and the words.
# Lines starting with # and empty lines are skipped. A clip is spoken again only when its words, its
# voice or this recipe changed (a key per clip in the cache folder), or when its file is missing.
# espeak-ng and sox run with fixed settings (sox without dither and in repeatable mode), so the same
# table always gives the same bytes.
#
# espeak-ng's breathy voices (the instructor's) draw their breath noise from the C library's rand(),
# which starts from the same seed in every process, so the noise repeats only if nothing else in the
# process draws first. espeak-ng probes the sound server at start-up even when it only writes a file,
# and the sound-server library, the first time it runs for a user (no runtime folder yet), names a new
# folder with rand(): that one clip came out with other noise, 1 off in most of its samples. Pointing
# the probe at a server that does not exist makes it fail before it draws, on every machine.
set -euo pipefail
export LC_ALL=C

table=$1
export SK_DATA=$2 SK_CACHE=$3 SK_WRAP=$4
shift 4
only=("$@")
# Change the recipe when the commands below change; the wrapping tool counts too. Either way every
# clip is spoken again.
export SK_RECIPE="recipe 4 $(sha1sum < "$SK_WRAP" | cut -c1-40)"
mkdir -p "$SK_CACHE"

speak() {
    set -euo pipefail
    local path=$1 text=$2 voice speed pitch
    case "$path" in
        voices/tutorial/*) voice=en-us+f3 speed=150 pitch=50 ;;   # the flight instructor
        *)                 voice=en-us+m3 speed=155 pitch=40 ;;   # mission control
    esac
    local out="$SK_DATA/$path" keyfile="$SK_CACHE/$path.key"
    local key
    key=$(printf '%s\n' "$SK_RECIPE" "$voice" "$speed" "$pitch" "$text" | sha1sum | cut -c1-40)
    if [ -f "$out" ] && [ -f "$keyfile" ] && [ "$(cat "$keyfile")" = "$key" ]; then
        return 0
    fi
    mkdir -p "$(dirname "$out")" "$(dirname "$keyfile")"
    local tmp
    tmp=$(mktemp -d "$SK_CACHE/speak.XXXXXX")
    PULSE_SERVER=unix:/nonexistent/sound-server espeak-ng -v "$voice" -s "$speed" -p "$pitch" -a 180 -w "$tmp/speech.wav" "$text"
    # Radio band, gentle compression so the quiet syllables survive 8 bits, normalised, short margins.
    sox -R -D -v 0.5 "$tmp/speech.wav" -t raw -e signed-integer -b 16 -c 1 "$tmp/speech.raw" \
        highpass 150 lowpass 4000 rate 11025 compand 0.01,0.15 -70,-70,-40,-20,0,-6 -6 gain -n -1 pad 0.05 0.15
    "$SK_WRAP" "$tmp/speech.raw" "$out"
    rm -rf "$tmp"
    printf '%s\n' "$key" > "$keyfile"
}
export -f speak

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
grep -v -e '^#' -e '^[[:space:]]*$' "$table" | while IFS= read -r line; do
    case "$line" in
        *$'\t'*) ;;
        *) echo "make_voices.sh: no tab in line: $line" >&2; exit 1 ;;
    esac
    if [ ${#only[@]} -gt 0 ]; then
        wanted=0
        for f in "${only[@]}"; do [ "$f" = "${line%%$'\t'*}" ] && wanted=1; done
        [ $wanted = 1 ] || continue
    fi
    printf '%s\0%s\0' "${line%%$'\t'*}" "${line#*$'\t'}"
done | xargs -0 -n 2 -P "$jobs" bash -c 'speak "$1" "$2"' _
