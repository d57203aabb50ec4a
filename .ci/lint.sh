#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails on any source that clang-format would change, on any clang-tidy
# finding (.clang-tidy holds the checks and why some are off), and on any
# finding of shellcheck (.shellcheckrc) in the shell files, which carry a .sh
# name for it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh clang clang-format clang-tidy git shellcheck
source .ci/travaux.sh
echo "### shellcheck"
# -x: the files a script sources are read as part of it.
git ls-files -z '*.sh' | xargs -0 shellcheck -x
echo "no finding"
echo "### clang-format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
echo "### clang-tidy"
build=build/tidy
cmake --preset tidy >/dev/null
# The library, its programs, its tests and its fuzz targets. The benchmark is
# left out: Google Benchmark's `for (auto _ : state)` and Boost's headers trip
# the analyser in code that is not this library's.
git ls-files '*.cpp' | grep -vE '^(bench|tests/compile|tests/consommateur)/' |
    xargs run-clang-tidy -p "$build" -quiet -j "$CMAKE_BUILD_PARALLEL_LEVEL" >"$build/clang-tidy.log" 2>&1 || {
    grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u
    exit 1
}
echo "no finding"
