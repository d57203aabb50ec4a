#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The other Debian architectures, cross-built on this machine and run under
# qemu-user (.ci/arm.sh does 64-bit ARM): s390x (big-endian), ppc64el, armhf
# and i686 (32-bit), riscv64, mips64el. In each cell (.ci/cellule.sh), g++ for
# that architecture at -O2 and at its widest vector flags builds and installs
# the library, its disassembly and a user's unit hold no fused multiply-add,
# and the check it ships, built with the same compiler and flags, runs on
# qemu's processor and names the vector unit the kernels took. Then the whole test suite, g++ -O2,
# once on s390x and once on armhf.
#
# The other architectures' Highway, oneTBB and GoogleTest are unpacked into
# sysroots (.ci/sysroot.sh). Where the release has no archive of the
# architecture (riscv64 on Debian 12, mips64el on Debian 13), which
# .ci/sysroot.sh tells by its status, Highway is cross-built from Debian's source
# package (.ci/highway_croisee.sh), and the library built without oneTBB (as on
# i686, see below). Both are kept under ${XDG_CACHE_HOME:-~/.cache}/mathvaleurs
# and reused.
#
# Cost on 2 cores (taskset, on a shared machine): 14 min 25 s wall and
# 25 min 12 s CPU with the cache warm; a cold cache adds about 70 s (five
# sysroots downloaded, Highway built for riscv64 in 10 s). The two runs of
# the test suite under qemu are most of it: 6 min 46 s on s390x and 5 min
# on armhf; a cell takes 10 to 15 s.
#   bash .ci/croisee.sh [architecture...]      all of them by default
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh qemu-user dpkg-dev g++-s390x-linux-gnu g++-powerpc64le-linux-gnu \
    g++-arm-linux-gnueabihf g++-i686-linux-gnu g++-mips64el-linux-gnuabi64 g++-riscv64-linux-gnu
source .ci/travaux.sh
cache=${XDG_CACHE_HOME:-$HOME/.cache}/mathvaleurs
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
echecs=()
resume=()
source .ci/cellule.sh

# Architecture: the cross toolchain's triplet, Debian's name, qemu's
# processor, the flag sets (-O2 and the widest vector flags).
declare -A triplet=(
    [s390x]=s390x-linux-gnu [ppc64el]=powerpc64le-linux-gnu [armhf]=arm-linux-gnueabihf
    [i686]=i686-linux-gnu [riscv64]=riscv64-linux-gnu [mips64el]=mips64el-linux-gnuabi64)
declare -A debian=(
    [s390x]=s390x [ppc64el]=ppc64el [armhf]=armhf [i686]=i386 [riscv64]=riscv64 [mips64el]=mips64el)
declare -A processeur=(
    [s390x]=max [ppc64el]=power10 [armhf]=max [i686]=max [riscv64]='rv64,v=true,vlen=256'
    [mips64el]=Loongson-3A4000)
declare -A drapeaux=(
    [s390x]="-O2|-O3 -march=z15"
    [ppc64el]="-O2|-O3 -mcpu=power9|-O3 -mcpu=power10"
    [armhf]="-O2|-O3 -mfpu=neon-vfpv4"
    [i686]="-O2 -msse2 -mfpmath=sse|-O3 -msse4.2 -mfpmath=sse"
    [riscv64]="-O2|-O3 -march=rv64gcv"
    [mips64el]="-O2|-O3 -mmsa")
architectures=("$@")
((${#architectures[@]})) || architectures=(s390x ppc64el armhf i686 riscv64 mips64el)

for a in "${architectures[@]}"; do
    t=${triplet[$a]}
    arch=${t%%-*}
    nom=$a
    objdump=$t-objdump
    options=()
    # qemu-i386 never runs oneTBB's workers: a parallel_for of a thousand
    # additions hangs there, where the same program runs on the processor
    # itself in 32-bit mode. The library's one-core build has the same bits.
    [ "$a" = i686 ] && options=(-DMATHVALEURS_TBB=OFF)
    sysroot=$cache/sysroot-${debian[$a]}
    etat=0
    bash .ci/sysroot.sh "${debian[$a]}" "$sysroot" || etat=$?
    if [ "$etat" = 3 ]; then # no archive of the architecture in this release
        sysroot=$cache/highway-$a
        bash .ci/highway_croisee.sh "$t" "$sysroot"
        options=(-DMATHVALEURS_TBB=OFF)
    elif [ "$etat" != 0 ]; then
        exit "$etat"
    fi
    chaine=(--toolchain "$(pwd)/cmake/linux-croisee.cmake" -DMATHVALEURS_TRIPLET="$t"
        -DMATHVALEURS_SYSROOT="$sysroot")
    IFS='|' read -ra ensembles <<<"${drapeaux[$a]}"
    for f in "${ensembles[@]}"; do
        cellule "$t-g++" "$f" "${processeur[$a]}"
    done
    if [ "$a" = i686 ]; then
        # x87 arithmetic rounds doubles twice: the library refuses it, and says
        # which flag to add.
        echo "### i686 $t-g++ -O2 (x87): refused"
        if cmake --preset library -B "$travail/x87" "${chaine[@]}" -DCMAKE_BUILD_TYPE= \
            -DCMAKE_CXX_FLAGS=-O2 >"$travail/x87.log" 2>&1 &&
            cmake --build "$travail/x87" >>"$travail/x87.log" 2>&1; then
            echecs+=("i686 -O2 (x87): built")
        elif grep -q -- "-mfpmath=sse" "$travail/x87.log"; then
            grep -m1 -oE 'mathvaleurs: doubles are evaluated[^"]*' "$travail/x87.log" | sed 's/^/    /'
        else
            tail -20 "$travail/x87.log"
            echecs+=("i686 -O2 (x87): refused without naming -mfpmath=sse")
        fi
    fi
    if [ "$a" = s390x ] || [ "$a" = armhf ]; then
        suite "$t-g++" -O2 "${processeur[$a]}" "$travail/suite-$a" || true
        rm -rf "$travail/suite-$a"
    fi
done

echo "### architecture | compiler | flags | QEMU_CPU | vector unit | results | fused (library + user)"
printf '    %s\n' "${resume[@]}"
bilan "cross cells that fail" "the same bits in ${#resume[@]} cells on ${#architectures[@]} architectures under qemu"
