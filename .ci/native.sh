#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole test suite built for this very processor (FMA included where it
# has it), with link-time optimisation, under g++ and clang++: the results
# pinned bit for bit in the tests must not move.
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh clang
source .ci/travaux.sh
for preset in native native-clang; do
    echo "### $preset"
    cmake --workflow --preset $preset
done
