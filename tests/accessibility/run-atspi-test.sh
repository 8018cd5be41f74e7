#!/bin/sh
# Reads the game as a screen reader does (atspi_tree_test.py), in an X server and a D-Bus
# session of its own so that neither the desktop's bus nor its settings are touched, and makes
# sure nothing it started outlives it, pass or fail.
# Status 77 (skipped) only where the D-Bus session or the accessibility bus cannot start here;
# any other problem is a failure.
# usage: run-atspi-test.sh GAME
# ORBIVANE_ATSPI_BUS_LAUNCHER and ORBIVANE_ATSPI_SESSION_CONFIG replace the bus launcher and the
# session's configuration, and ORBIVANE_ATSPI_START_SECONDS the wait for the main window, so
# that the skip and the clean-up can be tested.
set -u
game=$1
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
limit=60

need() {
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "FAIL: $1 is not installed (Debian package $2)"
        exit 1
    fi
}
need Xvfb xvfb
need xwd x11-apps
need pgrep procps
need timeout coreutils
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "FAIL: $python cannot load pyatspi (Debian package python3-pyatspi)"
    exit 1
fi
if ! command -v dbus-run-session >/dev/null 2>&1; then
    echo "SKIP: dbus-run-session is not installed (Debian package dbus-daemon)"
    exit 77
fi
if [ ! -x "$game" ]; then
    echo "FAIL: no game at $game"
    exit 1
fi

work=$(mktemp -d)
xserver=
session=
finish() {
    status=$?
    if [ -n "$session" ]; then
        kill -KILL -- "-$session" 2>/dev/null
    fi
    if [ -n "$xserver" ]; then
        kill "$xserver" 2>/dev/null
        wait "$xserver" 2>/dev/null
    fi
    rm -rf "$work"
    exit $status
}
trap finish EXIT
trap 'exit 1' HUP INT TERM

# The game's settings, lock and the bus's socket, all in the run's own folder.
mkdir -m 700 "$work/config" "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export SDL_AUDIODRIVER=dummy LANGUAGE=fr LC_ALL=C.UTF-8
# Qt's bridge to the accessibility bus runs on X only, and only when asked for.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY

if [ -n "${ORBIVANE_ATSPI_SESSION_CONFIG:-}" ]; then
    set -- --config-file="$ORBIVANE_ATSPI_SESSION_CONFIG"
else
    set --
fi
if ! timeout 10 dbus-run-session "$@" -- true 2>"$work/session.log"; then
    echo "SKIP: a private D-Bus session cannot start: $(grep -v 'fd limit' "$work/session.log" | tail -n 1)"
    exit 77
fi

# Xvfb takes the first free display and writes its number once it accepts clients. It must not
# reset when its last client leaves, as the bus launcher's brief visit would otherwise make the
# game's connection fail now and then.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xserver=$!
tries=0
while ! grep -q '[0-9]' "$work/display" 2>/dev/null; do
    if ! kill -0 "$xserver" 2>/dev/null || [ $tries -ge 100 ]; then
        echo "FAIL: the X server did not start:"
        cat "$work/xvfb.log"
        exit 1
    fi
    sleep 0.1
    tries=$((tries + 1))
done
export DISPLAY=":$(cat "$work/display")"

# timeout puts the session, the bus and the game in a process group of their own, led by it,
# so that everything left in that group afterwards can be found and ended.
timeout -k 5 $limit dbus-run-session "$@" -- "$python" "$here/atspi_tree_test.py" "$game" "$work" &
session=$!
wait "$session"
status=$?

if [ -s "$work/game.pid" ] && pgrep -g "$session" | grep -qx "$(cat "$work/game.pid")"; then
    echo "FAIL: the game (process $(cat "$work/game.pid")) was still running after the checks"
    status=1
fi
case $status in
    0|1|77) ;;
    124) echo "FAIL: the checks took over $limit s" ; status=1 ;;
    *) echo "FAIL: the checks ended with status $status" ; status=1 ;;
esac
exit $status
