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
settings="$home/config/Orbivane/Orbivane.ini"
(cd / && exec env -i HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" \
    QT_QPA_PLATFORM=offscreen PATH=/usr/bin:/bin "$game") &
pid=$!
# The main window writes its start-up settings once loaded; a slow machine gets 20 seconds.
tries=0
while ! grep -q '^Perspective=' "$settings" 2>/dev/null && [ $tries -lt 200 ] && kill -0 $pid 2>/dev/null; do
    sleep 0.1
    tries=$((tries + 1))
done
sleep 1
if ! kill -TERM $pid 2>/dev/null; then
    wait $pid || true
    echo "the game ended by itself before SIGTERM"
    exit 1
fi
status=0
wait $pid || status=$?
if ! grep -q '^Perspective=' "$settings" 2>/dev/null; then
    echo "the main window did not load: no start-up settings in $settings"
    exit 1
fi
if [ $status -ne 143 ]; then
    echo "the game did not end on SIGTERM (status $status)"
    exit 1
fi
