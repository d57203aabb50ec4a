#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What runs in a Debian release's chroot (.ci/debian13.sh, and
# .ci/debian_testing.sh before its own steps): the set-up's two commands,
# then the shipped check through the installed package built with g++ and
# clang++ at .ci/matrice.sh's cells -O2 and -O3 -march=native, and at the
# further flag sets given:
#   bash .ci/chroot_debian.sh ["-O2 -march=x86-64-v4" ...]
set -euo pipefail
cd "$(dirname "$0")/.."
echo "### the programs"
bash .ci/programs.sh >/tmp/programs.log 2>&1 || { tail -40 /tmp/programs.log; exit 1; }
echo "    $(grep -c '^== ' /tmp/programs.log) programs ran"
echo "### the test suite"
bash .ci/test.sh >/tmp/test.log 2>&1 || { grep -vE ' Passed |^ *Start ' /tmp/test.log | tail -80; exit 1; }
grep "tests passed" /tmp/test.log | sed 's/^/    /'
echo "### the shipped check through the installed package"
bash .ci/matrice.sh g++ clang++ -- -O2 "-O3 -march=native" "$@"
g++ --version | head -1
clang++ --version | head -1
