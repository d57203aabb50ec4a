#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each workflow preset named, in turn (configure, build, the test suite): the
# presets hold the modes' compilers, flags and sanitizer options, so that a
# run by hand is the same `cmake --workflow --preset <name>`.
#   bash .ci/presets.sh sanitize sanitize-clang
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh clang libclang-rt-dev
source .ci/travaux.sh
for preset in "$@"; do
    echo "### $preset"
    cmake --workflow --preset "$preset"
done
