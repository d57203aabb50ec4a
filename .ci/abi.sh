#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The shared library's ABI against the last release's, with libabigail:
# the exported functions and the sizes and layouts of every type they take
# or return, as the debugging information of both builds describes them.
# Any change fails but those tests/consommateur/abi.supp names, which a
# change of the interface updates in the same commit (the names of the
# exports are also listed in tests/consommateur/interface.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh abigail-tools git
source .ci/travaux.sh
read -r sortie base < <(grep -v '^#' .ci/derniere_sortie)
projet=$(git show "$base:CMakeLists.txt")
if ! grep -q "^project(mathvaleurs VERSION $sortie " <<<"$projet"; then
    echo ".ci/derniere_sortie names $base as $sortie, whose CMakeLists.txt says otherwise"
    exit 1
fi
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
mkdir "$travail/$sortie"
git archive "$base" | tar -x -C "$travail/$sortie"
for arbre in "$travail/$sortie" .; do
    nom=$(basename "$arbre")
    [ "$arbre" = . ] && nom=courant
    cmake --preset library -S "$arbre" -B "$travail/build-$nom" -DBUILD_SHARED_LIBS=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$travail/build-$nom" >/dev/null
done
# A new minor version while the major is 0, or a new major, is a new soname
# on purpose: each build must carry its own version's, and abidiff then
# compares the rest.
soname() { # version
    local majeur mineur
    IFS=. read -r majeur mineur _ <<<"$1"
    [ "$majeur" = 0 ] && echo "libmathvaleurs.so.0.$mineur" || echo "libmathvaleurs.so.$majeur"
}
version=$(sed -n 's/^project(mathvaleurs VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
autre_soname=()
for paire in "$sortie:$travail/build-$sortie" "$version:$travail/build-courant"; do
    attendu=$(soname "${paire%%:*}")
    porte=$(readelf -d "${paire#*:}/libmathvaleurs.so" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
    if [ "$porte" != "$attendu" ]; then
        echo "the shared library of ${paire%%:*} is $porte, not $attendu"
        exit 1
    fi
done
[ "$(soname "$sortie")" = "$(soname "$version")" ] || autre_soname=(--ignore-soname)
echo "### the shared library's ABI against $sortie's"
abidiff --drop-private-types --suppressions tests/consommateur/abi.supp "${autre_soname[@]}" \
    --headers-dir1 "$travail/build-$sortie/include" --headers-dir2 "$travail/build-courant/include" \
    "$travail/build-$sortie/libmathvaleurs.so" "$travail/build-courant/libmathvaleurs.so"
echo "no change of the ABI but those abi.supp names"
