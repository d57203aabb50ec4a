#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# oneTBB built from Debian's own source package, at the version of the
# machine's libtbb-dev, with clang++ and ThreadSanitizer: against the
# uninstrumented libtbb, TSan reads TBB's own synchronisation as races. Built
# once into a cache folder outside the checkout and reused while the version
# and the compiler stay the same. Prints the install prefix, for
# CMAKE_PREFIX_PATH.
#   bash .ci/tbb_thread.sh
set -euo pipefail
cd "$(dirname "$0")/.."
racine=$(pwd)
bash .ci/install.sh clang libclang-rt-dev dpkg-dev >&2
version=$(dpkg-query -W -f='${source:Version}' libtbb-dev)
clang=$(clang++ -dumpversion)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/mathvaleurs
prefixe=$cache/onetbb-$version-clang$clang-thread
if [ -f "$prefixe/complet" ]; then
    echo "$prefixe"
    exit 0
fi
mkdir -p "$cache"
travail=$(mktemp -d "$cache/onetbb.XXXXXX")
trap 'rm -rf "$travail"' EXIT
{
    mkdir "$travail/source"
    (cd "$travail/source" && bash "$racine/.ci/source_debian.sh" onetbb "$version")
    arbre=$(find "$travail/source" -mindepth 1 -maxdepth 1 -type d | head -1)
    # Debian's build, with TBB's own switch for sanitizers; its tests and
    # its allocator are not needed here.
    cmake -S "$arbre" -B "$travail/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DTBB_SANITIZE=thread \
        -DTBB_TEST=OFF -DTBB_STRICT=OFF -DTBBMALLOC_BUILD=OFF -DTBB_ENABLE_IPO=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefixe"
    cmake --build "$travail/build"
    rm -rf "$prefixe"
    cmake --install "$travail/build"
} >&2
touch "$prefixe/complet"
echo "$prefixe"
