#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Unpacks another architecture's builds of Highway, oneTBB and GoogleTest
# into a folder, for cross builds: downloaded with apt-get and unpacked with
# dpkg -x, never installed, so that none of the machine's own packages
# changes (a multiarch install of libhwy-dev:arm64 would upgrade the amd64
# libc6 with it: apt-get -s says so). The C and C++ runtimes are the cross
# toolchain's. The folder is kept once complete, and reused. Exits with 3
# where the release has no archive of the architecture.
#   bash .ci/sysroot.sh <Debian architecture> <folder>
# (arm64 for .ci/arm.sh and cmake/aarch64-linux-gnu.cmake)
set -euo pipefail
arch=$1
dossier=$2
[ -f "$dossier/complet" ] && exit 0
# shellcheck source=.ci/apt.sh
source "$(dirname "$0")/apt.sh"
# The architecture's package lists, for downloads only.
if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    en_root dpkg --add-architecture "$arch"
fi
if ! apt-cache show "libhwy-dev:$arch" >/dev/null 2>&1; then
    listes_a_jour
fi
# A release may have no archive of the architecture (riscv64 on Debian 12,
# mips64el on Debian 13): status 3 says so, for the caller to build what it
# needs from source.
if ! apt-cache show "libhwy-dev:$arch" >/dev/null 2>&1; then
    echo "this release's mirrors have no $arch archive" >&2
    exit 3
fi
# The -dev packages, and the run-time packages of Highway and oneTBB they
# depend on, whatever the release calls them (libhwy1, or Debian 13's
# libhwy1t64), two levels down (libtbb12, then libtbbmalloc2).
paquets=(libhwy-dev:"$arch" libgtest-dev:"$arch" libtbb-dev:"$arch")
dependances() {
    apt-cache depends "$@" 2>/dev/null | awk '$1 == "Depends:" { print $2 }' |
        grep -E '^lib(hwy|tbb)' | sort -u
}
mapfile -t niveau < <(dependances "${paquets[@]}")
mapfile -t suivant < <(dependances "${niveau[@]}")
mapfile -t paquets < <(printf '%s\n' "${paquets[@]}" "${niveau[@]}" "${suivant[@]}" | sort -u)
rm -rf "$dossier"
mkdir -p "$dossier/debs"
# apt hands the download to its own unprivileged user when it can.
chmod a+rwx "$dossier/debs"
# Lists older than the mirror name versions it no longer has: refresh once.
(cd "$dossier/debs" && apt-get download -q "${paquets[@]}") || {
    listes_a_jour
    (cd "$dossier/debs" && apt-get download -q "${paquets[@]}")
}
for deb in "$dossier"/debs/*.deb; do
    dpkg -x "$deb" "$dossier"
done
touch "$dossier/complet"
