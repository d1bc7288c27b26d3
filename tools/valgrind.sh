#!/bin/sh
# Runs the test suite under valgrind's memcheck against a tandrel built with debug information
# into a throwaway library. Fails on any invalid read, write or free, and on any definite leak
# whose allocation stack passes through tandrel or a client compiled against it; R's own
# leaks at exit are not ours to report.
set -u
R=${R:-R}
work=$(mktemp -d "${TMPDIR:-/tmp}/tandrel-valgrind.XXXXXX")
trap 'rm -rf "$work"' EXIT

cat >"$work/Makevars" <<MAKEVARS
CXXFLAGS = -g -O1
CXX14FLAGS = -g -O1
CXX17FLAGS = -g -O1
MAKEVARS
export R_MAKEVARS_USER="$work/Makevars"

R="$R" ./tools/install-copy.sh "$work/lib" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    echo "valgrind: the build failed"
    exit 1
}

R_LIBS="$work/lib${R_LIBS:+:$R_LIBS}" \
    "$R" -d "valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
        --num-callers=40 --log-file=$work/memcheck.%p" \
    --vanilla --no-echo -f tools/run-tests.R
status=$?

# One memcheck record is a block of lines that starts at an error title and ends at a blank line.
summary=$(awk '
    { sub(/^==[0-9]+== ?/, "") }
    /^(Invalid (read|write|free)|Mismatched free)/ {
        invalid++; kind = "invalid"; shown = 1
    }
    /definitely lost in loss record/ { kind = "leak"; ours = 0; record = $0; next }
    kind == "leak" && /(tandrel|sourceCpp_)/ { ours = 1 }
    kind == "leak" && /^$/ { if (ours) { leaks++; print record > "/dev/stderr" } kind = "" }
    kind == "invalid" { print > "/dev/stderr" }
    kind == "invalid" && /^$/ { kind = "" }
    END { printf "%d %d\n", invalid, leaks }
' "$work"/memcheck.*)
invalid=${summary% *}
leaks=${summary#* }
echo "valgrind: $invalid invalid accesses, $leaks definite leaks from tandrel, test run status $status"
[ "$status" -eq 0 ] && [ "$invalid" -eq 0 ] && [ "$leaks" -eq 0 ]
