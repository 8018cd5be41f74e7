#!/bin/sh
# A package holds no maintainer script: the library's linker cache is refreshed by its trigger,
# and a removed package leaves nothing behind for a purge.
# usage: no-maintainer-scripts.sh PACKAGE
set -eu
package=$1
scripts=$(dpkg-deb --ctrl-tarfile "$package" | tar -t | sed 's|^\./||' | grep -xE 'preinst|postinst|prerm|postrm' || true)
if [ -n "$scripts" ]; then
    echo "$(basename "$package") holds maintainer scripts:" $scripts
    exit 1
fi
