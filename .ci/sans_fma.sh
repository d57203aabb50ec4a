#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# No fused multiply-add in any of the library's code, the vector kernels'
# dispatch targets included, nor in a user's unit built from its headers (the
# shipped check, whose expressions and loops over complexe are a user's):
# their disassembly, under g++, the release's older g++ (.ci/compilateurs.sh)
# and clang++, built for the baseline and for this very processor. The other
# architectures have the same check, with their own mnemonics (.ci/fusions.sh),
# in .ci/arm.sh and .ci/croisee.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/compilateurs.sh
# shellcheck disable=SC2086 # no older g++, no word
bash .ci/install.sh clang $gxx_ancien
source .ci/travaux.sh
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
source .ci/fusions.sh
fma=$(fusions x86_64)
# shellcheck disable=SC2086
for cxx in g++ $gxx_ancien clang++; do
    for f in "-O2" "-O3 -march=native"; do
        d="$travail/$cxx-${f// /_}"
        cmake --preset library -B "$d" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE= \
            -DCMAKE_CXX_FLAGS="$f" >/dev/null
        cmake --build "$d" >/dev/null
        objdump -d --no-show-raw-insn -C "$d/libmathvaleurs.a" >"$d/desassemblage.txt"
        cibles() {
            grep -oE "mathvaleurs_detail::N_[A-Z0-9_]+::$1" "$d/desassemblage.txt" |
                sed "s/mathvaleurs_detail::N_//; s/::$1//" | sort -u | tr '\n' ' '
        }
        produit=$(cibles produit_si_fini)
        valeurs=$(cibles valeurs_aux_points)
        # A user's unit, under the user's flags and none of the library's.
        # shellcheck disable=SC2086
        "$cxx" -std=c++17 $f -I"$d/include" -c verification/controle/verifie_reference.cpp \
            -o "$d/utilisateur.o"
        objdump -d --no-show-raw-insn -C "$d/utilisateur.o" >"$d/utilisateur.txt"
        fma_bib=$(compte_fusions x86_64 "$d/desassemblage.txt")
        fma_util=$(compte_fusions x86_64 "$d/utilisateur.txt")
        echo "$cxx $f: product kernel targets: $produit; many-point evaluation targets: $valeurs;" \
            "fused multiply-adds: $fma_bib in the library, $fma_util in a user's unit"
        if [ -z "$produit" ] || [ -z "$valeurs" ] || [ "$fma_bib" != 0 ] || [ "$fma_util" != 0 ]; then
            grep -nE "$fma" "$d/desassemblage.txt" "$d/utilisateur.txt" | head
            exit 1
        fi
    done
done
