#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same bits in every cell of a matrix of compilers and flags, through the
# installed package, and no fused multiply-add in the library nor in a user's
# unit: in each cell (.ci/cellule.sh) the library is built and installed with
# those CMAKE_CXX_FLAGS, the check project it ships (share/mathvaleurs/
# controle) is built with the same flags and compares every operation with
# the stored exact results, and both disassemblies are scanned, every
# dispatch target of the vector kernels included. Only the library and the
# check are built.
# The default compilers take every flag set; the others the release ships
# (.ci/compilateurs.sh: the older g++ among them) take -O2 and -O3
# -march=native. Then the AVX-512 processors users have, by name: each such
# cell is built and scanned everywhere, and its check run only where this
# processor has every instruction set the -march names. Compilers named on
# the command line take every flag set, or those given after --, and only
# they run (the default ones when -- comes first). The other architectures
# have the same cells in .ci/arm.sh and .ci/croisee.sh.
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
    # shellcheck disable=SC2086 # the flags are words
    "$1" $2 -dM -E -x c++ /dev/null |
        grep -oE '^#define __(AVX|SSE|SSSE|FMA|F16C|BMI|LZCNT|POPCNT|AES|PCLMUL|VAES|VPCLMULQDQ|GFNI|SHA|ADX|MOVBE)[A-Z0-9_]*__ 1$' |
        sort
}
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
echecs=()
resume=()
arch=x86_64
objdump=objdump
source .ci/cellule.sh
for c in "${cellules[@]}"; do
    cxx=${c%%$'\t'*}
    f=${c#*$'\t'}
    # A cell for another processor is built, not run, where this one lacks
    # some of its instruction sets.
    if [[ $f == *-march=* && $f != *-march=native* ]] &&
        [ -n "$(comm -23 <(jeux "$cxx" "$f") <(jeux "$cxx" -march=native))" ]; then
        cellule "$cxx" "$f"
    else
        cellule "$cxx" "$f" ""
    fi
done
bilan "failures in $n_cellule cells" "the same bits, and no fused multiply-add, in $n_cellule of $n_cellule cells"
