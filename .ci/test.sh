#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything with warnings as errors and runs the whole test suite,
# as the preset `test` defines it. Further arguments go to CMake; the
# compiler and the build folder may come from the environment:
#   CXX=clang++ BUILD_DIR=build/clang bash .ci/test.sh -DMATHVALEURS_BENCH=ON
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh
source .ci/travaux.sh
build=${BUILD_DIR:-build/test}
cmake --preset test -B "$build" "$@"
cmake --build "$build"
if [ "$build" = build/test ]; then
    ctest --preset test
else
    # The preset's own options: given with another folder, ctest --preset
    # would write its logs and timings into the preset's folder.
    ctest --test-dir "$build" --output-on-failure --no-tests=error
fi
