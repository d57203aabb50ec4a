#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What CI runs on a clean checkout. Fails on the first failing step.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/travaux.sh
source .ci/compilateurs.sh
bash .ci/install.sh clang libclang-rt-dev valgrind libbenchmark-dev clang-format clang-tidy pkg-config \
    libhwy-dev "${autres_paquets[@]}" g++-aarch64-linux-gnu qemu-user libtbb-dev

echo "### test suite, g++ (the README's test command)"
bash .ci/test.sh

echo "### test suite on one core, without TBB: the same bits"
cmake --workflow --preset sans-tbb

echo "### test suite, clang++ (and the benchmark, built but not run)"
cmake --workflow --preset test-clang

echo "### test suite at C++20"
cmake --workflow --preset cxx20

echo "### formatting and static checks"
bash .ci/lint.sh

echo "### the API reference, warnings as errors, no public name undocumented"
bash .ci/docs.sh

bash .ci/sanitize.sh
bash .ci/courses.sh # ThreadSanitizer on the task paths: about 80 s on 2 cores with oneTBB's build cached, 90 s cold
bash .ci/native.sh

echo "### the same bits under every compiler and flag set, through the installed package"
bash .ci/matrice.sh

bash .ci/debian13.sh # in a chroot; 2 min 21 s on 2 cores once cached, 3 min 20 s the first time

echo "### no fused multiply-add in the library, any dispatch target, nor in a user's unit"
bash .ci/sans_fma.sh

echo "### 64-bit ARM under qemu: the stored check at two SVE vector lengths, the whole test suite"
bash .ci/arm.sh
bash .ci/croisee.sh # the other Debian architectures under qemu (cost: see its header)
bash .ci/memcheck.sh

echo "### fuzzing"
bash .ci/fuzz.sh 60

echo "### the installed package, from a separate project"
bash .ci/consumer.sh

echo "### the shared library's ABI against the last release's"
bash .ci/abi.sh

echo "### the examples, against the installed package"
bash .ci/examples.sh

echo "### packages, install components and uninstall; the examples against the .deb packages"
bash .ci/paquets.sh

echo "### the release workflow presets, static and shared"
cmake --workflow --preset release
cmake --workflow --preset release-shared

echo "### programs"
bash .ci/programs.sh
