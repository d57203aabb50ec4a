#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The tests whose products and evaluations go to tasks, built with clang++
# and ThreadSanitizer against a oneTBB built with it (.ci/tbb_thread, cached
# outside the checkout); the first report fails the run. The preset `race`
# holds the sanitizer's options, for a run by hand too:
#   bash .ci/courses
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install clang libclang-rt-dev dpkg-dev
source .ci/parallele
prefixe=$(bash .ci/tbb_thread)
cmake --preset race -DCMAKE_PREFIX_PATH="$prefixe"
# The preset builds and runs the tests of every thread count, of the user's
# own concurrency and of each vector unit, all of which TSan sees whole here.
# The tests that replace operator new[] are not among them: TSan's runtime
# defines it too, and the link fails.
cmake --build --preset race
ctest --preset race
