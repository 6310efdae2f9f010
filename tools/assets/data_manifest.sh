#!/usr/bin/env bash
# The list of what the asset build made, so that a working folder can be checked before the game starts.
#
#   data_manifest.sh write <data folder> <manifest>   after every group was generated: one checksum line a file
#   data_manifest.sh check <data folder> <manifest>   exit 0 when every listed file is there with its bytes
#
# The game's own records (*.txt: settings, roster, scores) are not the generator's and are not listed.
set -euo pipefail
export LC_ALL=C
what=$1 data=$2 manifest=$(realpath -m "$3")
case $what in
write)
    (cd "$data" && find . -type f ! -name '*.txt' ! -name '*.part' -printf '%P\0' | sort -z | xargs -0 -r sha1sum) \
        > "$manifest.part"
    [ -s "$manifest.part" ] || { echo "data_manifest.sh: $data holds nothing" >&2; rm -f "$manifest.part"; exit 1; }
    mv "$manifest.part" "$manifest"
    ;;
check)
    if [ ! -s "$manifest" ]; then
        echo "the pictures and sounds were never generated ($manifest is missing)" >&2
        exit 1
    fi
    if [ ! -d "$data" ]; then
        echo "the working folder $data is missing" >&2
        exit 1
    fi
    status=0
    bad=$(cd "$data" && sha1sum --check --quiet --strict "$manifest" 2>/dev/null) || status=$?
    if [ $status -ne 0 ]; then
        echo "$(printf '%s\n' "$bad" | grep -c .) of $(wc -l < "$manifest") generated files in $data are missing or changed, e.g.:" >&2
        printf '%s\n' "$bad" | head -5 | sed 's/^/  /' >&2
        exit 1
    fi
    ;;
*)
    echo "usage: $0 write|check <data folder> <manifest>" >&2
    exit 2
    ;;
esac
