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
# The suppressions hide no race in tasks: two slices of a job
# writing one element, the job shared as the library shares its own, is
# reported under them, and the same job without the planted race is not.
cmake --build --preset race --target course_plantee course_absente
options="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/.ci/courses.supp"
if TSAN_OPTIONS=$options build/race/tests/course_plantee >build/race/course_plantee.log 2>&1 ||
    ! grep -q "ThreadSanitizer: data race" build/race/course_plantee.log; then
    cat build/race/course_plantee.log
    echo "a race planted in tasks goes unreported under .ci/courses.supp"
    exit 1
fi
TSAN_OPTIONS=$options build/race/tests/course_absente
echo "a race planted in tasks is reported: $(grep -c 'WARNING: ThreadSanitizer: data race' build/race/course_plantee.log)"
