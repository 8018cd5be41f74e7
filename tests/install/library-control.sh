#!/bin/sh
# The library package tells dpkg what hosts need: its shlibs let a host built against this
# version run with any later one of the same soname, and its symbols file names the exported
# symbols with the version that brought them.
# usage: library-control.sh LIBRARY-PACKAGE SONAME-FILE
set -eu
package=$1 soname=$2
name=$(dpkg-deb -f "$package" Package)
version=$(dpkg-deb -f "$package" Version)
status=0
library=${soname%%.so.*}
major=${soname##*.so.}
shlibs=$(dpkg-deb -I "$package" shlibs)
if [ "$shlibs" != "$library $major $name (>= $version)" ]; then
    echo "shlibs of $(basename "$package") is '$shlibs', not '$library $major $name (>= $version)'"
    status=1
fi
symbols=$(dpkg-deb -I "$package" symbols)
if [ "$(echo "$symbols" | head -n 1)" != "$soname $name #MINVER#" ]; then
    echo "the symbols file does not start with '$soname $name #MINVER#'"
    status=1
fi
if ! echo "$symbols" | grep -qxF " _ZNK8zibpanel8ZibPanel7captionEv@Base $version"; then
    echo "the symbols file does not name zibpanel::ZibPanel::caption() const at $version"
    status=1
fi
exit $status
