#!/bin/sh
# Starts the installed game from the install tree with a bare environment: it must find its
# library there, load its main window (which writes the start-up settings), stay up, and end
# on SIGTERM.
# usage: installed-game-runs.sh ROOT LIBDIR
set -eu
root=$1 libdir=$2
game="$root/usr/bin/orbivane"
library=$(ldd "$game" | sed -n 's/^[[:space:]]*libZibPanel6\.so\.1 => \([^ ]*\).*/\1/p')
case "$library" in
    "$root/usr/bin/../$libdir/"*) ;;
    *) echo "the installed game does not load ZibPanel6 from its own tree: '$library'"; exit 1 ;;
esac
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
status=0
(cd / && env -i HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" \
    QT_QPA_PLATFORM=offscreen PATH=/usr/bin:/bin timeout -k 5 3 "$game") || status=$?
if [ "$status" -ne 124 ]; then
    echo "the game did not stay up until SIGTERM (status $status)"
    exit 1
fi
if ! grep -q '^Perspective=' "$home/config/Orbivane/Orbivane.ini" 2>/dev/null; then
    echo "the main window did not load: no start-up settings in $home/config/Orbivane/Orbivane.ini"
    exit 1
fi
