#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that the installed library gives its defined bits when built with
# your own compiler and flags: builds the check the package ships
# (share/mathvaleurs/controle) with them and runs it. It prints the verdict
# of each revision of polynome and fails if any result differs. Further
# arguments go to CMake (a toolchain file, for a cross build).
#   bash controle.sh <prefix> ["<your CMAKE_CXX_FLAGS>" [CMake options...]]
#   CXX=clang++ bash controle.sh /opt/mathvaleurs "-O3 -march=native"
# CONTROLE_DOSSIER=<folder> builds there and keeps it (a second run rebuilds
# nothing); CONTROLE_LANCE=0 builds only, for a processor other than this one.
set -euo pipefail
prefixe=$1
drapeaux=${2:-}
shift $(($# < 2 ? $# : 2))
if [ -n "${CONTROLE_DOSSIER:-}" ]; then
    travail=$CONTROLE_DOSSIER
    mkdir -p "$travail"
else
    travail=$(mktemp -d)
    trap 'rm -rf "$travail"' EXIT
fi
cmake -S "$prefixe/share/mathvaleurs/controle" -B "$travail" -DCMAKE_PREFIX_PATH="$prefixe" \
    -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="$drapeaux" "$@" >"$travail/configure.log" ||
    { cat "$travail/configure.log"; exit 1; }
cmake --build "$travail" >"$travail/build.log" || { cat "$travail/build.log"; exit 1; }
[ "${CONTROLE_LANCE:-1}" = 0 ] && exit 0
# One test at a time, so that the two lines come in a fixed order.
if ! ctest --test-dir "$travail" -V -j 1 >"$travail/ctest.log"; then
    cat "$travail/ctest.log"
    exit 1
fi
# Each program's verdict, which holds no count; its counts are the line
# before, which `ctest -V` shows when one runs the check by hand.
sed -n 's/^[0-9]*: \(.*: every result has its stored bits\)$/\1/p' "$travail/ctest.log"
