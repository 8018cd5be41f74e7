#!/bin/sh
# Builds the fuzz preset and runs each libFuzzer program for SECONDS (default 30) on a copy of
# its seed corpus, so that a run never grows the repository's corpus. Prints one line per
# program; fails on any crash, leak, timeout, sanitizer report or broken harness rule, and
# names the reproducer libFuzzer kept under build-fuzz/fuzz-artifacts/.
#
#   sh tools/run-fuzzers.sh [SECONDS]
set -eu
cd "$(dirname "$0")/.."

seconds=${1:-30}
case $seconds in
'' | *[!0-9]*)
    echo "usage: $0 [SECONDS]" >&2
    exit 2
    ;;
esac

cmake --preset fuzz
cmake --build --preset fuzz

build=$PWD/build-fuzz
# On tmpfs when there is one: the store's harness syncs files, and a disk shared with other
# builds makes every sync slow.
work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p "$build/fuzz-logs"

# The project's suppressions, and the fuzz runs' own.
cat tools/lsan.supp tests/fuzz/lsan.supp >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
export TMPDIR="$work" # the harnesses' scratch files go with the run

failed=0

# Runs fuzz_NAME on a copy of tests/fuzz/corpus/NAME and prints its summary line.
run_target() {
    name=$1
    corpus=$work/corpus-$name
    artifacts=$build/fuzz-artifacts/$name
    log=$build/fuzz-logs/$name.log
    rm -rf "$artifacts"
    mkdir -p "$corpus" "$artifacts"
    cp -R "tests/fuzz/corpus/$name/." "$corpus/"
    set -- -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts/"
    if [ -f "tests/fuzz/$name.dict" ]; then
        set -- "$@" -dict="tests/fuzz/$name.dict"
    fi
    result=ok
    start=$(date +%s)
    "$build/tests/fuzz/fuzz_$name" "$@" "$corpus" >"$log" 2>&1 || result=FAILED
    elapsed=$(($(date +%s) - start))
    if grep -qE 'runtime error:|ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|broken rule' "$log"; then
        result=FAILED
    fi
    cov=$(grep -oE ' cov: [0-9]+' "$log" | tail -n 1 | sed 's/ cov: //')
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz_$name: $result cov: ${cov:-?} runs: ${runs:-?} exec/s: ${speed:-?} (${elapsed} s; log $log)"
    if [ "$result" = FAILED ]; then
        grep -E 'ERROR:|runtime error:|broken rule|SUMMARY:' "$log" | head -n 5 | sed 's/^/    /'
        sed -n 's/.*Test unit written to \(.*\)$/    reproducer: \1/p' "$log"
        failed=1
    fi
}

for name in store panel_layout picture maze_args records maze_code saved_walk; do
    run_target "$name"
done
exit "$failed"
