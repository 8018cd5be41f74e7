#!/bin/sh
# Tests run-atspi-test.sh itself with stand-in games and a broken bus: it skips (status 77, one
# line saying why) only where the D-Bus session or the accessibility bus cannot start, fails on
# a game that never shows its window, and leaves no game running after any run.
# usage: runner-test.sh RUNNER
set -u
runner=$1
for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is missing, so the runner cannot be tried with a working bus"
        exit 77
    fi
done

stand_ins=$(mktemp -d)
trap 'pkill -KILL -f "$stand_ins/" 2>/dev/null; rm -rf "$stand_ins"' EXIT
# A game that never shows a window and ignores SIGTERM, so only SIGKILL ends it.
cat >"$stand_ins/stubborn-game" <<'EOF'
#!/usr/bin/python3
import signal, time
signal.signal(signal.SIGTERM, signal.SIG_IGN)
time.sleep(300)
EOF
# A game that fails as it starts.
printf '#!/bin/sh\nexit 3\n' >"$stand_ins/failing-game"
chmod +x "$stand_ins/stubborn-game" "$stand_ins/failing-game"

failures=0
# case | environment | game | status | text the output must hold
while IFS='|' read -r name environment game expected text; do
    output=$(env $environment sh "$runner" "$stand_ins/$game" 2>&1)
    status=$?
    problem=
    if [ $status -ne "$expected" ]; then
        problem="status $status instead of $expected"
    elif ! printf '%s\n' "$output" | grep -qF -- "$text"; then
        problem="no line holds '$text'"
    elif [ "$expected" -eq 77 ] && [ "$(printf '%s\n' "$output" | grep -c '^SKIP: ')" -ne 1 ]; then
        problem="the skip is not said on exactly one line"
    elif printf '%s\n' "$output" | grep -q 'still running after the checks'; then
        problem="the checks left the game for the runner to end"
    elif pgrep -f "$stand_ins/" >/dev/null; then
        problem="the game is still running after the run: $(pgrep -af "$stand_ins/")"
        pkill -KILL -f "$stand_ins/"
    fi
    if [ -n "$problem" ]; then
        failures=$((failures + 1))
        printf 'FAIL %s: %s; the run printed:\n%s\n' "$name" "$problem" "$output"
    else
        echo "ok $name"
    fi
done <<EOF
no bus launcher|ORBIVANE_ATSPI_BUS_LAUNCHER=/nonexistent/at-spi-bus-launcher|stubborn-game|77|SKIP: the accessibility bus launcher /nonexistent/at-spi-bus-launcher cannot run
a launcher that starts no bus|ORBIVANE_ATSPI_BUS_LAUNCHER=/bin/true|stubborn-game|77|without starting the accessibility bus
a session that cannot start|ORBIVANE_ATSPI_SESSION_CONFIG=/nonexistent/session.conf|stubborn-game|77|SKIP: a private D-Bus session cannot start
a game that never shows its window|ORBIVANE_ATSPI_START_SECONDS=2|stubborn-game|1|appeared on the accessibility bus within 2 s
a game that fails as it starts||failing-game|1|the game ended with status 3 before its main window showed
EOF
[ $failures -eq 0 ]
