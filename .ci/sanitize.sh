#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole test suite built with AddressSanitizer and UBSan, under g++ and
# clang++; any report fails the run. The presets hold the sanitizers'
# options, for a run by hand too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh clang libclang-rt-dev
source .ci/travaux.sh
for preset in sanitize sanitize-clang; do
    echo "### $preset"
    cmake --workflow --preset $preset
done
