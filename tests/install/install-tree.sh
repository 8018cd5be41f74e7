#!/bin/sh
# Installs the build into a fresh folder as a package would (prefix /usr) and checks that every
# expected file is there.
# usage: install-tree.sh CMAKE BUILD-DIR ROOT EXPECTED-FILES...
set -eu
cmake=$1 build=$2 root=$3
shift 3
rm -rf "$root"
DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >/dev/null
missing=0
for path in $(cat "$@"); do
    if [ ! -f "$root/$path" ]; then
        echo "missing from the install tree: $path"
        missing=1
    fi
done
exit $missing
