#!/bin/sh
# Builds tandrel into a throwaway library and fuzzes it: fuzz/fuzz.sh OBJECTS SEED, with
# FUZZ_JOBS workers (empty or unset: all cores but one).
# A run fails on any problem the fuzzer reports, on a crash, on a hang (no progress within the
# time limit) and on any output of its own: every failure must be an R error.
set -u
R=${R:-R}
RSCRIPT=${RSCRIPT:-Rscript}
objects=${1:-100000}
seed=${2:-1}
work=$(mktemp -d "${TMPDIR:-/tmp}/tandrel-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

R="$R" ./tools/install-copy.sh "$work/lib" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    echo "fuzz: the build failed"
    exit 1
}

FUZZ_JOBS="${FUZZ_JOBS:-}" R_LIBS="$work/lib${R_LIBS:+:$R_LIBS}" timeout 3600 \
    "$RSCRIPT" fuzz/run.R "$objects" "$seed" "$work/report" >"$work/output" 2>&1
status=$?

[ -f "$work/report" ] && cat "$work/report"
[ "$status" -ne 124 ] || echo "fuzz: timed out: a hang"
if [ -s "$work/output" ]; then
    echo "fuzz: output outside R's console:"
    head -n 40 "$work/output"
    status=1
fi
[ "$status" -eq 0 ]
