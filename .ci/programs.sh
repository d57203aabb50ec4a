#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the programs and runs each of them, as the build lists them
# (programmes.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh
source .ci/travaux.sh
build=${BUILD_DIR:-build/programs}
cmake --preset programs -B "$build"
cmake --build "$build"
mapfile -t programmes <"$build/programmes.txt"
((${#programmes[@]})) || { echo "the build lists no program"; exit 1; }
for programme in "${programmes[@]}"; do
    echo "== $(basename "$programme")"
    "$programme"
done
