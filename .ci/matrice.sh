#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same bits in every cell of a matrix of compilers and flags, through the
# installed package: in each cell the library is built and installed with
# those CMAKE_CXX_FLAGS, then the check project it ships (share/mathvaleurs/
# controle) is built with the same flags and compares every operation with
# the stored exact results. Only the library and the check are built.
# The default compilers take every flag set; the others the release ships
# (.ci/compilateurs.sh) take -O2 and -O3 -march=native. Then the AVX-512
# processors users have, by name: each such cell is built everywhere, and its
# check run only where this processor has every instruction set the -march
# names. Compilers named on the command line take every flag set, or those
# given after --, and only they run (the default ones when -- comes first).
#   bash .ci/matrice.sh [g++|clang++|g++-11 ... [-- flags ...]]
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/compilateurs.sh
source .ci/travaux.sh
drapeaux=(
    "-O0"
    "-O2"
    "-O3"
    "-O2 -march=native"
    "-O3 -march=native"
    "-O2 -march=x86-64-v3"
    "-O3 -march=native -funroll-loops -fno-math-errno"
)
courts=("-O2" "-O3 -march=native")
cellules=() # compiler, a tab, flags
compilateurs=(g++ clang++)
autres=("${autres_compilateurs[@]}")
nommes=$# # before the arguments are read
if [ $# -gt 0 ]; then
    compilateurs=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        compilateurs+=("$1")
        shift
    done
    if [ $# -gt 0 ]; then
        shift
        drapeaux=("$@")
    fi
    ((${#compilateurs[@]})) || compilateurs=(g++ clang++)
    autres=()
    bash .ci/install.sh clang
else
    bash .ci/install.sh clang "${autres_paquets[@]}"
fi
for cxx in "${compilateurs[@]}"; do
    for f in "${drapeaux[@]}"; do
        cellules+=("$cxx"$'\t'"$f")
    done
done
for cxx in "${autres[@]}"; do
    for f in "${courts[@]}"; do
        cellules+=("$cxx"$'\t'"$f")
    done
done
if [ "$nommes" = 0 ]; then
    cellules+=("g++"$'\t'"-O2 -march=sapphirerapids" "g++"$'\t'"-O2 -march=icelake-server"
        "clang++"$'\t'"-O2 -march=sapphirerapids")
    # znver4 by the first clang++ of the release that knows it (clang 16 on).
    for cxx in clang++ "${autres_compilateurs[@]}"; do
        if [[ $cxx == clang* ]] && "$cxx" -march=znver4 -E -x c++ /dev/null >/dev/null 2>&1; then
            cellules+=("$cxx"$'\t'"-O2 -march=znver4")
            break
        fi
    done
fi
# The instruction sets for computing that a compiler's flags turn on, as its
# predefined macros (system instructions such as SGX or PKU left out: no
# compiler emits them on its own).
jeux() {
    "$1" $2 -dM -E -x c++ /dev/null |
        grep -oE '^#define __(AVX|SSE|SSSE|FMA|F16C|BMI|LZCNT|POPCNT|AES|PCLMUL|VAES|VPCLMULQDQ|GFNI|SHA|ADX|MOVBE)[A-Z0-9_]*__ 1$' |
        sort
}
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cellule=0
echecs=()
for c in "${cellules[@]}"; do
    cxx=${c%%$'\t'*}
    f=${c#*$'\t'}
    cellule=$((cellule + 1))
    d="$travail/$cellule"
    journal="$d.log"
    # A cell for another processor is built, not run, where this one lacks
    # some of its instruction sets.
    lance=1
    if [[ $f == *-march=* && $f != *-march=native* ]] &&
        [ -n "$(comm -23 <(jeux "$cxx" "$f") <(jeux "$cxx" -march=native))" ]; then
        lance=0
    fi
    echo "### $cxx $f$( ((lance)) || echo ' (built only: this processor lacks some of its instructions)')"
    if {
        cmake --preset library -B "$d/bib" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE= \
            -DCMAKE_CXX_FLAGS="$f" &&
            cmake --build "$d/bib" &&
            cmake --install "$d/bib" --prefix "$d/usr" &&
            cmake -S "$d/usr/share/mathvaleurs/controle" -B "$d/controle" \
                -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="$f" \
                -DCMAKE_PREFIX_PATH="$d/usr" &&
            cmake --build "$d/controle" &&
            { ((!lance)) || ctest --test-dir "$d/controle" --output-on-failure; }
    } >"$journal" 2>&1; then
        ((!lance)) || grep -hE "results checked|product kernel on" \
            "$d/controle/Testing/Temporary/LastTest.log" | sed 's/^/    /'
    else
        tail -30 "$journal"
        echecs+=("$cxx $f")
    fi
    rm -rf "$d"
done
if ((${#echecs[@]})); then
    echo "cells that differ or fail: ${#echecs[@]} of $cellule"
    printf '    %s\n' "${echecs[@]}"
    exit 1
fi
echo "the same bits in $cellule of $cellule cells"
