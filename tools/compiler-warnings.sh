#!/bin/sh
# Builds the package with -Wall -Wextra into a throwaway library, and compiles the client code
# (test fixtures, tour, example client) against the public headers with the same flags, under
# clang (the default) or gcc: tools/compiler-warnings.sh [clang|gcc]. Fails on any warning in
# the package's own files; R's and Rcpp's headers are left to their authors. As root, a missing
# clang is installed from the distribution (CI runs as root on Debian).
set -u
R=${R:-R}
compiler=${1:-clang}
flags="-O2 -Wall -Wextra"
case $compiler in
clang) cc=clang cxx=clang++ ;;
gcc) cc=gcc cxx=g++ ;;
*)
    echo "warnings: no such compiler choice: $compiler (clang or gcc)"
    exit 2
    ;;
esac

if ! command -v "$cxx" >/dev/null 2>&1; then
    if [ "$compiler" = clang ] && [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
        { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang; } \
            >/dev/null 2>&1
    fi
    command -v "$cxx" >/dev/null 2>&1 || {
        echo "warnings: $cxx is not installed"
        exit 1
    }
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tandrel-warnings.XXXXXX")
trap 'rm -rf "$work"' EXIT
cat >"$work/Makevars" <<EOF
CC = $cc
CXX = $cxx
CXX11 = $cxx
CXX14 = $cxx
CXX17 = $cxx
CFLAGS = $flags
CXXFLAGS = $flags
CXX11FLAGS = $flags
CXX14FLAGS = $flags
CXX17FLAGS = $flags
EOF

R_MAKEVARS_USER="$work/Makevars" R="$R" ./tools/install-copy.sh "$work/lib" >"$work/build.log" 2>&1 || {
    cat "$work/build.log"
    echo "warnings: the $compiler build failed"
    exit 1
}

# Clients compile the headers with their own standard: the oldest one they support.
r_flags=$("$R" CMD config --cppflags)
rcpp_include=$(${RSCRIPT:-Rscript} -e 'cat(system.file("include", package = "Rcpp"))')
mkdir "$work/clients"
# RcppExports.cpp is Rcpp's, written by compileAttributes.
ls tests/testthat/native/*.cpp inst/tour/*.cpp inst/examples/client/src/*.cpp |
    grep -v RcppExports |
    xargs -P "$(nproc)" -I{} sh -c '"$1" -std=c++14 -fsyntax-only $2 $3 -I"$4" \
        -Iinst/include -Iinst/examples/client/src "$5" >"$6/$(echo "$5" | tr / _).log" 2>&1 ||
        echo "$5" >>"$6/failed"' sh "$cxx" "$flags" "$r_flags" "$rcpp_include" {} \
        "$work/clients"
if [ -f "$work/clients/failed" ]; then
    for file in $(cat "$work/clients/failed"); do
        cat "$work/clients/$(echo "$file" | tr / _).log"
    done
    echo "warnings: client code does not compile with $compiler"
    exit 1
fi

# Own files appear under relative paths (the build's src/ and ../inst/include, the clients'
# inst/include); the system's and R's libraries' headers under absolute ones.
cat "$work/build.log" "$work/clients"/*.log | grep -E '^[^/ ][^: ]*:[0-9]+:[0-9]+: warning:' |
    sort -u >"$work/own"
count=$(wc -l <"$work/own" | tr -d ' ')
if [ "$count" -gt 0 ]; then
    cat "$work/own"
    echo "warnings: $count in the package's own code with $compiler -Wall -Wextra"
    exit 1
fi
echo "warnings: none in the package's own code with $compiler -Wall -Wextra"
