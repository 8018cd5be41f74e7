#!/bin/sh
# A Debian package holds each of the files expected in it.
# usage: package-holds-files.sh PACKAGE EXPECTED-FILES
set -eu
package=$1 expected=$2
inPackage=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||')
missing=0
for path in $(cat "$expected"); do
    if ! echo "$inPackage" | grep -qxF "$path"; then
        echo "missing from $(basename "$package"): $path"
        missing=1
    fi
done
exit $missing
