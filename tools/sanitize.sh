#!/bin/sh
# Builds tandrel (and every client fixture the tests compile) with AddressSanitizer and
# UndefinedBehaviorSanitizer into a throwaway library and runs the test suite with the sanitizer
# runtime preloaded, since R itself is not instrumented. Any sanitizer report fails the run.
# Arguments, if any, name another R script (and its arguments) to run instead of the tests.
set -u
R=${R:-R}
RSCRIPT=${RSCRIPT:-Rscript}
work=$(mktemp -d "${TMPDIR:-/tmp}/tandrel-sanitize.XXXXXX")
trap 'rm -rf "$work"' EXIT

flags="-g -O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cat >"$work/Makevars" <<MAKEVARS
CFLAGS = $flags
CXXFLAGS = $flags
CXX11FLAGS = $flags
CXX14FLAGS = $flags
CXX17FLAGS = $flags
LDFLAGS = -fsanitize=address,undefined
MAKEVARS
export R_MAKEVARS_USER="$work/Makevars"

R="$R" ./tools/install-copy.sh "$work/lib" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    echo "sanitize: the instrumented build failed"
    exit 1
}

# Leak detection stays off: R does not free everything at exit, and that is not ours to report.
# A failed allocation returns null, as it does without the sanitizer, so that the tests of code
# that handles it can run. Reports go to standard error, of forked children too, so the whole
# output is searched.
runtime=$(gcc -print-file-name=libasan.so)
[ $# -gt 0 ] || set -- tools/run-tests.R
{
    R_LIBS="$work/lib${R_LIBS:+:$R_LIBS}" \
        LD_PRELOAD="$runtime" \
        ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1" \
        UBSAN_OPTIONS="print_stacktrace=1" \
        "$RSCRIPT" "$@"
    echo $? >"$work/status"
} 2>&1 | tee "$work/output"
status=$(cat "$work/status")

reports=$(grep -c -E 'ERROR: AddressSanitizer|runtime error:' "$work/output")
echo "sanitize: $reports sanitizer reports, run status $status"
[ "$status" -eq 0 ] && [ "$reports" -eq 0 ]
