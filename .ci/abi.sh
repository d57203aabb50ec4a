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
sortie=0.2.0 # the last release
base=974757e # its commit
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
echo "### the shared library's ABI against $sortie's"
abidiff --drop-private-types --suppressions tests/consommateur/abi.supp \
    --headers-dir1 "$travail/build-$sortie/include" --headers-dir2 "$travail/build-courant/include" \
    "$travail/build-$sortie/libmathvaleurs.so" "$travail/build-courant/libmathvaleurs.so"
echo "no change of the ABI but those abi.supp names"
