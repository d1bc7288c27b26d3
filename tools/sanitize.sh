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
mkdir -p "$work/lib"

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

"$R" CMD INSTALL --preclean --no-test-load -l "$work/lib" . >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    echo "sanitize: the instrumented build failed"
    exit 1
}

# Leak detection stays off: R does not free everything at exit, and that is not ours to report.
runtime=$(gcc -print-file-name=libasan.so)
[ $# -gt 0 ] || set -- tools/run-tests.R
R_LIBS="$work/lib${R_LIBS:+:$R_LIBS}" \
    LD_PRELOAD="$runtime" \
    ASAN_OPTIONS="detect_leaks=0:log_path=$work/report" \
    UBSAN_OPTIONS="print_stacktrace=1:log_path=$work/report" \
    "$RSCRIPT" "$@"
status=$?

reports=$(cat "$work"/report.* 2>/dev/null | grep -c -E 'ERROR: AddressSanitizer|runtime error:')
cat "$work"/report.* 2>/dev/null
echo "sanitize: $reports sanitizer reports, test run status $status"
[ "$status" -eq 0 ] && [ "$reports" -eq 0 ]
