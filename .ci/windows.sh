#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# 64-bit Windows, cross-built with MinGW-w64 through
# cmake/x86_64-w64-mingw32.cmake and run under wine: in each cell the
# library, the programs and the whole test suite (with the shipped check
# against the stored reference), then the check's own report, which names
# the vector unit the kernels took. The cells: g++ static with oneTBB, g++
# shared without it, clang++ static with it.
#
# Highway and oneTBB for Windows are built from Debian's source packages at
# the versions of this machine's libhwy-dev and libtbb-dev (.ci/source_debian.sh),
# GoogleTest from the sources that Debian's googletest ships, into one prefix
# under ${XDG_CACHE_HOME:-~/.cache}/mathvaleurs, kept while the versions and
# the compiler hold; wine's own prefix is kept beside it.
#
# Cost on 2 cores (taskset, on a shared machine): 4 min 36 s wall and 4 min
# 15 s CPU with the cache warm, most of it the three builds; a cold cache
# adds about 40 s of CPU (the three libraries, Debian's sources fetched).
#   bash .ci/windows.sh [cell...]      gxx-statique gxx-partagee clang-statique
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh g++-mingw-w64-x86-64-posix wine wine64 clang dpkg-dev googletest pkg-config
source .ci/travaux.sh
source .ci/rejoue.sh
racine=$(pwd)
chaine=$racine/cmake/x86_64-w64-mingw32.cmake
cache=${XDG_CACHE_HOME:-$HOME/.cache}/mathvaleurs
version() { dpkg-query -W -f='${source:Version}' "$1"; }
hwy=$(version libhwy-dev)
tbb=$(version libtbb-dev)
gtest=$(version googletest)
gcc=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
prefixe=$cache/windows-hwy$hwy-tbb$tbb-gtest$gtest-gcc$gcc
export MATHVALEURS_PREFIXE_WINDOWS=$prefixe
export WINEPREFIX=$cache/wine WINEDEBUG=-all
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# One dependency, configured with the toolchain, built and installed into the prefix.
dependance() {
    local nom=$1 sources=$2
    shift 2
    if ! { cmake -S "$sources" -B "$travail/$nom" --toolchain "$chaine" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefixe" "$@" >"$travail/$nom.log" 2>&1 &&
        cmake --build "$travail/$nom" >>"$travail/$nom.log" 2>&1 &&
        cmake --install "$travail/$nom" >>"$travail/$nom.log" 2>&1; }; then
        tail -30 "$travail/$nom.log"
        return 1
    fi
}
if [ ! -f "$prefixe/complet" ]; then
    echo "### Highway $hwy, oneTBB $tbb and GoogleTest $gtest for Windows, into $prefixe"
    rm -rf "$prefixe"
    mkdir -p "$travail/sources"
    for source in "highway $hwy" "onetbb $tbb"; do
        # shellcheck disable=SC2086 # the name and the version
        (cd "$travail/sources" && bash "$racine/.ci/source_debian.sh" $source) \
            >>"$travail/apt.log" 2>&1 || { cat "$travail/apt.log"; exit 1; }
    done
    dependance highway "$(compgen -G "$travail/sources/highway-*/" | head -1)" \
        -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF -DHWY_ENABLE_TESTS=OFF \
        -DHWY_ENABLE_EXAMPLES=OFF -DHWY_ENABLE_CONTRIB=OFF
    dependance onetbb "$(compgen -G "$travail/sources/onetbb-*/" | head -1)" \
        -DTBB_TEST=OFF -DTBB_STRICT=OFF -DTBBMALLOC_BUILD=OFF
    dependance googletest /usr/src/googletest
    echo "Highway $hwy, oneTBB $tbb, GoogleTest $gtest, MinGW-w64 g++ $gcc" >"$prefixe/complet"
fi
# Made once: the first run of wine in a new prefix takes longer than
# GoogleTest's discovery of a program's tests waits.
wineboot --init >/dev/null 2>&1
wineserver -w
# One server for the whole run, with wine's own services up before the
# builds launch their programs many at a time: started by the first of
# those, on a loaded machine, it lost one now and then (a test failing in
# 0.00 s, a listing of a program's tests that never returned).
wineserver -p
trap 'wineserver -k; rm -rf "$travail"' EXIT
wine cmd /c exit >/dev/null 2>&1

# The installed DLL, from the separate project of tests/consommateur through
# find_package, and from one of its units through pkg-config alone, each
# program run under wine.
consommateurs() {
    local build=$1 installe=$1-installe
    cmake --install "$build" --prefix "$installe" >/dev/null
    local f
    for f in "$installe/bin/"libmathvaleurs-*.dll "$installe/lib/libmathvaleurs.dll.a"; do
        [ -e "$f" ] || { echo "not installed: $f"; return 1; }
        echo "    $f"
    done
    if ! { cmake -S tests/consommateur -B "$build-find" --toolchain "$chaine" \
        -DCMAKE_PREFIX_PATH="$installe" >"$build-find.log" 2>&1 &&
        cmake --build "$build-find" >>"$build-find.log" 2>&1 &&
        ctest --test-dir "$build-find" --output-on-failure --no-tests=error >>"$build-find.log" 2>&1; }; then
        tail -30 "$build-find.log"
        return 1
    fi
    echo "    find_package: $(grep 'tests passed' "$build-find.log")"
    local drapeaux
    drapeaux=$(PKG_CONFIG_LIBDIR="$installe/lib/pkgconfig" pkg-config --cflags --libs mathvaleurs)
    # shellcheck disable=SC2086 # pkg-config's flags are words
    if ! { x86_64-w64-mingw32-g++-posix -std=c++17 tests/consommateur/consommateur.cpp $drapeaux \
        -o "$build-pc.exe" &&
        WINEPATH="Z:$installe/bin" "$build/wine_mathvaleurs.sh" "$build-pc.exe" >"$build-pc.log" 2>&1; }; then
        echo "pkg-config ($drapeaux):"
        tail -30 "$build-pc.log"
        return 1
    fi
    echo "    pkg-config: $drapeaux, its program passes"
}

# The stored check of one revision under wine, its report on stdout. A run
# that printed nothing, wine having not started the program (rejoue.sh's
# "muet"), runs once more and is named: once, at the DLL cell's check,
# set -e ended the script with no word. Any other failure prints the
# report's end and fails.
controle() {
    local build=$1 revision=$2 rapport essai
    for essai in 1 2; do
        if rapport=$("$build/wine_mathvaleurs.sh" "$build/verification/verifie_reference_$revision.exe" \
            "$racine/verification/controle/reference.txt" 2>"$build/controle.err" | tr -d '\r'); then
            printf '%s\n' "$rapport"
            return 0
        fi
        if [ -n "$rapport" ] || [ "$essai" = 2 ]; then
            echo "    verifie_reference_$revision failed under wine:" >&2
            tail -20 <<<"$rapport" >&2
            tail -10 "$build/controle.err" >&2
            return 1
        fi
        echo "    verifie_reference_$revision printed nothing under wine, then ran again" >&2
    done
}

declare -A options=(
    [gxx-statique]=""
    [gxx-partagee]="-DBUILD_SHARED_LIBS=ON -DMATHVALEURS_TBB=OFF"
    [clang-statique]="-DCMAKE_CXX_COMPILER=clang++")
cellules=("$@")
((${#cellules[@]})) || cellules=(gxx-statique gxx-partagee clang-statique)
echecs=()
resume=()
for c in "${cellules[@]}"; do
    echo "### Windows, $c: the test suite under wine"
    build=$travail/$c
    # shellcheck disable=SC2086 # the cell's options are words
    if cmake --preset test -B "$build" --toolchain "$chaine" ${options[$c]} >"$build.log" 2>&1 &&
        cmake --build "$build" >>"$build.log" 2>&1 &&
        { ctest --test-dir "$build" --output-on-failure --no-tests=error >"$build.ctest" 2>&1 ||
            rejoue muet,sortie "$build" "$build.ctest"; }; then
        grep -E "tests passed" "$build.ctest" | sed 's/^/    /'
        if [[ $c == *partagee ]] && ! consommateurs "$build"; then
            echecs+=("$c: the installed DLL's users")
        fi
        for revision in segment ponderes; do
            if ! rapport=$(controle "$build" "$revision"); then
                echecs+=("$c: the stored check of $revision")
                continue
            fi
            resultats=$(grep -m1 -o '[0-9]* results checked' <<<"$rapport")
            resume+=("$c $revision | $resultats | $(grep -m1 '^product kernel on' <<<"$rapport")")
        done
    else
        if [ -f "$build.ctest" ]; then
            grep -vE '^ *Start |  Passed ' "$build.ctest" | tail -80
        else
            tail -40 "$build.log"
        fi
        echecs+=("$c")
    fi
    rm -rf "$build" "$build"-*
done
echo "### cell | results checked | vector unit"
printf '    %s\n' "${resume[@]}"
if ((${#echecs[@]})); then
    echo "Windows cells that fail: ${echecs[*]}"
    exit 1
fi
