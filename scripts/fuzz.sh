#!/bin/sh
# Runs each fuzz target for a given time on a working copy of its seed corpus.
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS. Exits non-zero when a target finds a crash,
# a hang or a sanitizer report; the input that shows it is left in BUILD_DIR/findings.
set -eu
build="$1"
seconds="$2"
root="$(cd "$(dirname "$0")/.." && pwd)"
findings="$build/findings"
mkdir -p "$findings"
status=0
for seeds in "$root"/fuzz/corpus/*/; do
    target="$(basename "$seeds")"
    work="$build/corpus/$target"
    mkdir -p "$work"
    cp "$seeds"* "$work"/
    echo "fuzz: $target for $seconds s"
    if ! "$build/bin/$target" "$work" -max_total_time="$seconds" -timeout=10 \
            -rss_limit_mb=3072 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
            > "$build/$target.log" 2>&1; then
        status=1
        echo "fuzz: $target FOUND A PROBLEM; see $build/$target.log and $findings"
        tail -40 "$build/$target.log"
    fi
    grep -E "^stat::number_of_executed_units|^#[0-9]+ +DONE" "$build/$target.log" | sed "s/^/fuzz: $target: /"
done
exit $status
