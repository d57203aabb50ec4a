#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# 64-bit ARM, cross-built on this machine and run under qemu-aarch64, through
# cmake/aarch64-linux-gnu.cmake and the arm64 builds of Highway and GoogleTest
# (.ci/sysroot.sh):
#   - in each cell (.ci/cellule.sh), g++ and clang++ for aarch64 at -O2 and at
#     -O3 with SVE, the library is built and installed, its disassembly holds
#     no fused multiply-add in any target, and the check it ships is built
#     with the same compiler and flags and run with 128-bit and with 2048-bit
#     SVE vectors, each run naming the vector unit the kernels took;
#   - the whole test suite, g++ -O2, once, on qemu's largest processor, and
#     its test of the kernels on each vector unit at both vector lengths.
#   bash .ci/arm.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh g++-aarch64-linux-gnu qemu-user clang
source .ci/travaux.sh
racine=${BUILD_DIR:-build/arm64}
bash .ci/sysroot.sh arm64 "$racine/sysroot"
MATHVALEURS_SYSROOT_ARM64=$(realpath "$racine/sysroot")
export MATHVALEURS_SYSROOT_ARM64
chaine_arm=$(pwd)/cmake/aarch64-linux-gnu.cmake
sve="-O3 -march=armv8.2-a+sve"
cellules=(
    "aarch64-linux-gnu-g++"$'\t'"-O2"
    "aarch64-linux-gnu-g++"$'\t'"$sve"
    "clang++"$'\t'"-O2"
    "clang++"$'\t'"$sve"
)
longueurs=(16 256) # SVE's vector length in bytes: 128 and 2048 bits
processeurs=()
for l in "${longueurs[@]}"; do
    processeurs+=("max,sve-default-vector-length=$l")
done
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
echecs=()
resume=()
source .ci/cellule.sh
chaine=(--toolchain "$chaine_arm")
arch=aarch64
objdump=aarch64-linux-gnu-objdump
for c in "${cellules[@]}"; do
    cellule "${c%%$'\t'*}" "${c#*$'\t'}" "${processeurs[@]}"
done

suite="$racine/suite"
suite aarch64-linux-gnu-g++ -O2 max "$suite" || exit 1
# The kernels on each vector unit, forced through Highway's switch, at the
# two vector lengths too: the many-point evaluation is not in the check.
for l in "${longueurs[@]}"; do
    if QEMU_CPU=max,sve-default-vector-length=$l ctest --test-dir "$suite" -R '^ChaqueCible' \
        --output-on-failure >"$travail/cibles-$l.log" 2>&1; then
        echo "    every vector unit at $((8 * l)) bits: $(grep -E "tests passed" "$travail/cibles-$l.log")"
    else
        tail -30 "$travail/cibles-$l.log"
        echecs+=("the kernels of every vector unit at $((8 * l)) bits")
    fi
done
printf '    %s\n' "${resume[@]}"
bilan "ARM cells that fail" \
    "the same bits on aarch64 in $n_cellule of $n_cellule cells, at ${#longueurs[@]} vector lengths each, and the whole test suite"
