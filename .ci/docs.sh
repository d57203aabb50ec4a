#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The API reference, as `cmake --build <dir> --target docs` writes it, with
# warnings as errors: an undocumented public name is one, and the count of
# those is printed (it must be 0). Nothing is compiled.
# Cost: about 10 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh doxygen
build=${BUILD_DIR:-build/reference}
cmake --preset library -B "$build" -DMATHVALEURS_WERROR=ON >/dev/null
cmake --build "$build" --target docs
echo "the API reference: $build/docs/html/index.html"
