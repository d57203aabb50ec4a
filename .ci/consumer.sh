#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The library used as users take it in, each time by the separate project of
# tests/consommateur with the same #include <mathvaleurs/...> lines: through
# find_package against a static and against a shared install, through
# pkg-config against both, and through FetchContent of the source tree (the
# README's own recipes are run by .ci/readme.sh). A shared
# install asks its users for neither Highway nor oneTBB (find_package and
# pkg-config work with both hidden); a static one names them once each. No
# compile option may reach the users, and a FetchContent build compiles the
# library's own sources and runs the consumer's tests only. The install path
# needs neither GoogleTest nor Google Benchmark, and a missing Highway stops
# the configure with a message that names the package.
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh pkg-config libhwy-dev libtbb-dev
source .ci/travaux.sh
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
source=$(pwd)

for sorte in statique partagee; do
    partagee=OFF
    [ $sorte = partagee ] && partagee=ON
    prefixe="$travail/$sorte"
    # As if neither test library were installed.
    cmake --preset library -B "$travail/build-$sorte" -DBUILD_SHARED_LIBS=$partagee \
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
        --no-warn-unused-cli >/dev/null
    cmake --build "$travail/build-$sorte" >/dev/null
    cmake --install "$travail/build-$sorte" --prefix "$prefixe" >/dev/null

    echo "### $sorte: no compile option reaches the users"
    if grep -n "INTERFACE_COMPILE_OPTIONS" "$prefixe"/lib/cmake/mathvaleurs/*.cmake; then
        echo "the exported targets carry compile options"
        exit 1
    fi
    cflags=$(PKG_CONFIG_PATH="$prefixe/lib/pkgconfig" pkg-config --cflags-only-I mathvaleurs)
    # One -I, of the installed include directory (written relative to the
    # .pc file, so that the package can move).
    read -r -a drapeaux <<<"$cflags"
    if [ ${#drapeaux[@]} != 1 ] || [ "${drapeaux[0]#-I}" = "${drapeaux[0]}" ] ||
        [ "$(realpath "${drapeaux[0]#-I}")" != "$(realpath "$prefixe/include")" ]; then
        echo "pkg-config's Cflags carry more than the include directory: $cflags"
        exit 1
    fi
    # No other flag of its own. pkg-config adds those of the packages a
    # static library requires privately, from their own .pc files (Debian's
    # libhwy.pc has -DHWY_SHARED_DEFINE, which only Highway's headers read).
    autres=$(PKG_CONFIG_PATH="$prefixe/lib/pkgconfig" pkg-config --cflags-only-other mathvaleurs)
    siens=""
    [ $sorte = statique ] && siens=$(pkg-config --cflags-only-other libhwy tbb)
    if [ "$(xargs -n1 <<<"$autres" | sort -u)" != "$(xargs -n1 <<<"$siens" | sort -u)" ]; then
        echo "pkg-config's Cflags carry flags of the library's own: $autres"
        exit 1
    fi

    echo "### $sorte: find_package"
    # A shared library's users see neither Highway nor oneTBB: as if
    # neither were installed.
    cache=()
    [ $sorte = partagee ] && cache=(-DCMAKE_DISABLE_FIND_PACKAGE_hwy=ON -DCMAKE_DISABLE_FIND_PACKAGE_TBB=ON)
    cmake -S tests/consommateur -B "$travail/find-$sorte" -DCMAKE_PREFIX_PATH="$prefixe" "${cache[@]}" \
        >/dev/null
    cmake --build "$travail/find-$sorte" >/dev/null
    ctest --test-dir "$travail/find-$sorte" --output-on-failure | grep "tests passed"

    echo "### $sorte: pkg-config"
    # Static: the libraries it links come from Highway's and oneTBB's own .pc
    # files (Requires.private), each once. Shared: only this prefix's .pc
    # files are seen, so none of theirs is needed.
    if [ $sorte = statique ]; then
        pc=(env PKG_CONFIG_PATH="$prefixe/lib/pkgconfig" pkg-config --static)
    else
        pc=(env PKG_CONFIG_LIBDIR="$prefixe/lib/pkgconfig" pkg-config)
    fi
    libs=$("${pc[@]}" --libs mathvaleurs)
    echo "    pkg-config --libs: $libs"
    doubles=$(tr ' ' '\n' <<<"$libs" | grep . | sort | uniq -d)
    [ -z "$doubles" ] || { echo "pkg-config names a flag twice: $doubles"; exit 1; }
    for programme in consommateur consommateur_pondere; do
        # shellcheck disable=SC2046
        c++ -std=c++17 tests/consommateur/$programme.cpp $("${pc[@]}" --cflags --libs mathvaleurs) \
            -o "$travail/$programme-$sorte"
        LD_LIBRARY_PATH="$prefixe/lib" "$travail/$programme-$sorte"
    done
done

echo "### the shared library's interface"
# The names it exports, demangled, without what the toolchain adds: the list
# kept in tests/consommateur/interface.txt, which changes with the interface.
so="$travail/partagee/lib/libmathvaleurs.so"
[ -f "$so" ] || { echo "no shared library installed"; exit 1; }
liste=tests/consommateur/interface.txt
nouvelle=build/consumer/interface.txt
mkdir -p "$(dirname "$nouvelle")"
{
    grep '^#' "$liste"
    nm -D --defined-only -C "$so" | cut -d' ' -f3- |
        grep -vE '^(_init|_fini|_edata|_end|__bss_start)$' |
        grep -vE '^((vtable|typeinfo|typeinfo name|VTT|guard variable) for )?(std|__gnu_cxx)::' |
        LC_ALL=C sort -u
} >"$nouvelle"
if ! diff "$liste" "$nouvelle"; then
    echo "the shared library exports other names than $liste lists (< listed, > exported)."
    echo "A name that lost MATHVALEURS_EXPORT, or one that only the default visibility"
    echo "exports, is a fault. If the change of interface is meant, take the new list into"
    echo "the same commit:"
    echo "    cp $nouvelle $liste"
    exit 1
fi
# Each of them but the kernels' own entry points (mathvaleurs_detail, which
# the templates and the tests call) is called by the consumer's programs.
appeles=$(nm -D --undefined-only -C "$travail"/consommateur*-partagee | sed 's/^ *U //' | LC_ALL=C sort -u)
oublies=$(grep -v '^#' "$nouvelle" | grep -v '^mathvaleurs_detail::' | LC_ALL=C comm -23 - <(echo "$appeles"))
if [ -n "$oublies" ]; then
    echo "tests/consommateur calls none of these exported names:"
    echo "$oublies" | sed 's/^/    /'
    exit 1
fi
echo "$(grep -vc '^#' "$nouvelle") names exported, as listed, and the consumer calls each"

echo "### FetchContent of the source tree"
cmake -S tests/consommateur -B "$travail/fetch" -DMATHVALEURS_SOURCE="$source" >/dev/null
cmake --build "$travail/fetch" >"$travail/fetch.log"
objets=$(find "$travail/fetch" -name '*.o' | sort)
echo "objects built:"
echo "$objets" | sed "s|$travail/fetch/|    |"
# The library's objects as its build lists them, and the consumer's own two.
bibliotheque="$travail/fetch/_deps/mathvaleurs-build/objets.txt"
attendus=$( (
    cat "$bibliotheque"
    echo "$travail/fetch/CMakeFiles/consommateur.dir/consommateur.cpp.o"
    echo "$travail/fetch/CMakeFiles/consommateur_pondere.dir/consommateur_pondere.cpp.o"
) | sort)
if [ "$objets" != "$attendus" ]; then
    echo "a FetchContent build compiles more than the library's own sources; its library is:"
    sed "s|$travail/fetch/|    |" "$bibliotheque"
    exit 1
fi
tests=$(ctest --test-dir "$travail/fetch" -N | sed -n 's/^ *Test *#[0-9]*: //p' | sort | tr '\n' ' ')
echo "tests listed: $tests"
if [ "$tests" != "consommateur consommateur_pondere " ]; then
    echo "the consumer's ctest lists tests of the library"
    exit 1
fi
ctest --test-dir "$travail/fetch" --output-on-failure | grep "tests passed"
if cmake --install "$travail/fetch" --prefix "$travail/fetch-prefixe" >/dev/null 2>&1 &&
    [ -n "$(find "$travail/fetch-prefixe" -type f 2>/dev/null)" ]; then
    echo "a FetchContent consumer installs the library's files unasked:"
    find "$travail/fetch-prefixe" -type f
    exit 1
fi

echo "### a missing Highway names its package"
if cmake --preset library -B "$travail/sans-hwy" -DCMAKE_DISABLE_FIND_PACKAGE_hwy=ON \
    >"$travail/sans-hwy.log" 2>&1; then
    echo "the configure went on without Highway"
    exit 1
fi
if ! grep -q "libhwy-dev" "$travail/sans-hwy.log"; then
    echo "the configure failed without naming Highway's package:"
    cat "$travail/sans-hwy.log"
    exit 1
fi
echo "the library works as users take it in, every way"
