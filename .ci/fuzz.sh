#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets (clang++, with ASan and UBSan) and runs each for
# a bounded time, all at once, from the seed corpus in fuzz/corpus. Any crash,
# sanitizer report or broken invariant fails the run.
#   bash .ci/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh clang libclang-rt-dev
source .ci/travaux.sh
secondes=${1:-60}
build=build/fuzz
cmake --workflow --preset fuzz
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
# The targets as the build lists them; fuzz_<name> seeds from fuzz/corpus/<name>.
mapfile -t programmes <"$build/fuzz/cibles.txt"
((${#programmes[@]})) || { echo "the build lists no fuzz target"; exit 1; }
cibles=()
for programme in "${programmes[@]}"; do
    cibles+=("$(basename "$programme" | sed 's/^fuzz_//')")
done
pids=()
for cible in "${cibles[@]}"; do
    mkdir -p "$travail/$cible"
    # The words of its input, where a target has them in fuzz/<name>.dict.
    mots=()
    [ ! -f "fuzz/$cible.dict" ] || mots=(-dict="fuzz/$cible.dict")
    # New inputs go to the scratch folder, never into the repository.
    "$build/fuzz/fuzz_$cible" "${mots[@]}" -max_total_time="$secondes" -print_final_stats=1 \
        -artifact_prefix="$travail/$cible-" "$travail/$cible" "fuzz/corpus/$cible" \
        >"$travail/$cible.log" 2>&1 &
    pids+=($!)
done
echec=0
for i in "${!cibles[@]}"; do
    if wait "${pids[$i]}"; then
        echo "fuzz_${cibles[$i]}: $(grep -E 'stat::number_of_executed_units' "$travail/${cibles[$i]}.log")"
    else
        echo "fuzz_${cibles[$i]} FAILED:"
        tail -40 "$travail/${cibles[$i]}.log"
        echec=1
    fi
done
exit $echec
