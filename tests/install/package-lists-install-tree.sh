#!/bin/sh
# The Debian packages together hold exactly the files and links of the install tree, and no two
# packages hold the same file (dpkg would refuse to install the second).
# usage: package-lists-install-tree.sh ROOT PACKAGE...
set -eu
root=$1
shift
listing="$root.package-list"
for package; do
    dpkg-deb -c "$package" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./|/|'
done | sort >"$listing"
status=0
shared=$(uniq -d "$listing")
if [ -n "$shared" ]; then
    echo "files held by more than one package:"
    echo "$shared"
    status=1
fi
inTree=$(cd "$root" && find . ! -type d | sed 's|^\./|/|' | sort)
if [ "$(uniq "$listing")" != "$inTree" ]; then
    echo "the packages and the install tree differ (< packages, > install tree):"
    echo "$inTree" | diff "$listing" - || true
    status=1
fi
exit $status
