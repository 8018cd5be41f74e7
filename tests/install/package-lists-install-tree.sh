#!/bin/sh
# The Debian package holds exactly the files and links of the install tree.
# usage: package-lists-install-tree.sh PACKAGE ROOT
set -eu
package=$1 root=$2
inPackage=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./|/|' | sort)
inTree=$(cd "$root" && find . ! -type d | sed 's|^\./|/|' | sort)
if [ "$inPackage" != "$inTree" ]; then
    echo "the package and the install tree differ (< package, > install tree):"
    echo "$inPackage" >"$root.package-list"
    echo "$inTree" | diff "$root.package-list" - || true
    exit 1
fi
