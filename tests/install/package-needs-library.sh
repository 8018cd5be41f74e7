#!/bin/sh
# A package built against the library depends on the library's package at the very version that
# package carries, so the two always install together.
# usage: package-needs-library.sh PACKAGE LIBRARY-PACKAGE
set -eu
package=$1 library=$2
wanted="$(dpkg-deb -f "$library" Package) (= $(dpkg-deb -f "$library" Version))"
depends=$(dpkg-deb -f "$package" Depends)
case ", $depends," in
    *", $wanted,"*) ;;
    *) echo "$(basename "$package") depends on '$depends', not on '$wanted'"; exit 1 ;;
esac
