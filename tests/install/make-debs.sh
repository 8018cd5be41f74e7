#!/bin/sh
# Makes the Debian packages into a fresh folder, as `cpack -G DEB` in the build folder does, and
# checks that it made the expected package files and no other.
# usage: make-debs.sh CPACK CPACK-CONFIG FOLDER PACKAGE...
set -eu
cpack=$1 config=$2 folder=$3
shift 3
rm -rf "$folder"
"$cpack" -G DEB --config "$config" -B "$folder" >/dev/null
(cd "$folder" && ls -- *.deb) | sort >"$folder.made"
expected=$(for package; do basename "$package"; done | sort)
if [ "$(cat "$folder.made")" != "$expected" ]; then
    echo "cpack made other packages than expected (< made, > expected):"
    echo "$expected" | diff "$folder.made" - || true
    exit 1
fi
