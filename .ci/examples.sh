#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The programs of examples/ as a user builds them: a project of its own
# against the installed package, with -Wall -Wextra -Wpedantic -Wconversion
# -Wshadow and warnings as errors, under g++ and clang++; each one's output
# must be its sortie.txt, byte for byte. controle/ runs the shipped check.
#   bash .ci/examples.sh [prefix]
# Without a prefix, the library is first built and installed into a scratch
# one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh clang
source .ci/travaux.sh
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
prefixe=${1:-}
if [ -z "$prefixe" ]; then
    source .ci/cellule.sh
    installe "$travail" >/dev/null
    prefixe="$travail/usr"
fi
prefixe=$(realpath "$prefixe")

differences=0
compare() { # name, expected file, output file
    if cmp -s "$2" "$3"; then
        echo "    $1: as expected"
    else
        echo "    $1: output differs from $2:"
        diff "$2" "$3" | sed 's/^/        /' || true
        differences=$((differences + 1))
    fi
}
for cxx in g++ clang++; do
    echo "### examples, $cxx"
    b="$travail/exemples-$cxx"
    # The library's headers are held to the same warnings: CMake hides them
    # behind -isystem, but pkg-config's users include them with -I.
    cmake -S examples -B "$b" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefixe" \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_NO_SYSTEM_FROM_IMPORTED=ON >/dev/null
    cmake --build "$b" >"$b.log" 2>&1 || { cat "$b.log"; exit 1; }
    for dossier in examples/*/; do
        nom=$(basename "$dossier")
        [ -f "$dossier/$nom.sh" ] && continue
        [ -x "$b/$nom" ] || { echo "    $nom: not built"; exit 1; }
        "$b/$nom" >"$b/$nom.txt"
        compare "$nom" "$dossier/sortie.txt" "$b/$nom.txt"
    done
done
echo "### examples/controle, the shipped check"
bash examples/controle/controle.sh "$prefixe" >"$travail/controle.txt"
compare controle examples/controle/sortie.txt "$travail/controle.txt"
if ((differences)); then
    echo "$differences example outputs differ"
    exit 1
fi
echo "every example builds without a warning and prints what it should"
