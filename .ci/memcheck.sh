#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each program under valgrind's memcheck: no error, and no byte lost or still
# held at exit, but for what oneTBB's own loading of tbbmalloc keeps
# (.ci/memcheck.supp). The build lists its programs (programmes.txt). Then the
# test that refuses each allocation of long products and evaluations in turn:
# no byte lost; oneTBB's pool of threads still holds its own at exit, and
# valgrind is kept from replacing the test's own operator new[], which does
# the refusing (about 30 s on two cores, its build included).
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh valgrind
source .ci/travaux.sh
cmake --workflow --preset memcheck
mapfile -t programmes <build/memcheck/programmes.txt
((${#programmes[@]})) || { echo "the build lists no program"; exit 1; }
for programme in "${programmes[@]}"; do
    echo "### memcheck $(basename "$programme")"
    # Deep enough stacks to reach the caller of dlopen.
    valgrind --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all \
        --suppressions=.ci/memcheck.supp --num-callers=30 --error-exitcode=1 "$programme" >/dev/null
done

echo "### memcheck test_allocation_longue"
cmake --preset memcheck-tests >/dev/null
cmake --build --preset memcheck-tests
valgrind --soname-synonyms=somalloc=nouserintercepts --leak-check=full \
    --errors-for-leak-kinds=definite,indirect --error-exitcode=1 \
    build/memcheck-tests/tests/test_allocation_longue
