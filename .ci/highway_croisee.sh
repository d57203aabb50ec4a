#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Highway for an architecture the release has no archive of (riscv64 on
# Debian 12, mips64el on Debian 13): Debian's own source package of the
# version this machine has, with Debian's patches (.ci/source_debian.sh),
# cross-built with that triplet's g++ and installed into the folder as the
# package would lay it out. Neither oneTBB nor GoogleTest: the library builds
# without them (-DMATHVALEURS_TBB=OFF), as does the check it ships. The
# folder is kept once complete, and reused.
#   bash .ci/highway_croisee.sh <triplet> <folder>
set -euo pipefail
triplet=$1
dossier=$2
[ -f "$dossier/complet" ] && exit 0
bash "$(dirname "$0")/install.sh" dpkg-dev "g++-$triplet"
# The source's version: a rebuilt binary (1.2.0-2+b2 on Debian 13) names no
# source of its own.
version=$(dpkg-query -W -f '${source:Version}' libhwy-dev)
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
ci=$(cd "$(dirname "$0")" && pwd)
(cd "$travail" && bash "$ci/source_debian.sh" highway "$version") >"$travail/apt.log" 2>&1 ||
    { cat "$travail/apt.log"; exit 1; }
sources=$(find "$travail" -maxdepth 1 -type d -name 'highway-*' | head -1)
rm -rf "$dossier"
if ! {
    cmake -S "$sources" -B "$travail/construction" -DCMAKE_SYSTEM_NAME=Linux \
        -DCMAKE_SYSTEM_PROCESSOR="${triplet%%-*}" -DCMAKE_CXX_COMPILER="$triplet-g++" \
        -DCMAKE_C_COMPILER="$triplet-gcc" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DBUILD_TESTING=OFF -DHWY_ENABLE_TESTS=OFF -DHWY_ENABLE_EXAMPLES=OFF -DHWY_ENABLE_CONTRIB=OFF \
        -DCMAKE_INSTALL_PREFIX="$dossier/usr" -DCMAKE_INSTALL_LIBDIR="lib/$triplet" &&
        cmake --build "$travail/construction" &&
        cmake --install "$travail/construction"
} >"$travail/construction.log" 2>&1; then
    tail -30 "$travail/construction.log"
    exit 1
fi
echo "Highway $version for $triplet, from Debian's source package" >"$dossier/complet"
