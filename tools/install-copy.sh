#!/bin/sh
# Installs a copy of the package tree into library LIB (tools/install-copy.sh LIB), building in
# the copy so that objects compiled with other flags (sanitizers, debug) never land in src/ and
# several checks can build at once; each object's messages come out together. R_MAKEVARS_USER,
# if set, picks the compiler flags.
set -eu
lib=$1
copy=$(mktemp -d "${TMPDIR:-/tmp}/tandrel-source.XXXXXX")
trap 'rm -rf "$copy"' EXIT
tar --exclude=./.git --exclude=./check --exclude='*.o' --exclude='*.so' \
    -cf - . | tar -xf - -C "$copy"
mkdir -p "$lib"
MAKEFLAGS="-j$(nproc) --output-sync=target" "${R:-R}" CMD INSTALL --no-test-load -l "$lib" "$copy"
