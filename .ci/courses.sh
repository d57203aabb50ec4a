#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The tests whose products and evaluations go to tasks, built with clang++
# and ThreadSanitizer against a oneTBB built with it (.ci/tbb_thread.sh, cached
# outside the checkout); the first report fails the run. The preset `race`
# holds the sanitizer's options, for a run by hand too:
#   bash .ci/courses.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh clang libclang-rt-dev dpkg-dev
source .ci/travaux.sh
prefixe=$(bash .ci/tbb_thread.sh)
cmake --preset race -DCMAKE_PREFIX_PATH="$prefixe"
# The preset builds and runs the tests of every thread count, of the user's
# own concurrency and of each vector unit, all of which TSan sees whole here.
# The tests that replace operator new[] are not among them: TSan's runtime
# defines it too, and the link fails.
cmake --build --preset race
ctest --preset race
