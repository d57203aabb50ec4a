#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What CI runs on a clean checkout, one mode a line with what it catches;
# fails on the first failing mode, and prints each one's wall time. Each mode
# runs alone too: `bash .ci/<mode>.sh`.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/travaux.sh
source .ci/compilateurs.sh
bash .ci/install.sh clang libclang-rt-dev valgrind libbenchmark-dev clang-format clang-tidy pkg-config \
    shellcheck libhwy-dev "${autres_paquets[@]}" g++-aarch64-linux-gnu qemu-user libtbb-dev

mode() { # what it catches, then the command
    local debut=$SECONDS
    echo "##### $1"
    shift
    "$@"
    echo "##### $((SECONDS - debut)) s: $*"
}
mode "every command and snippet of the README as written, its set-up (programs, test suite) first" \
    bash .ci/readme.sh
mode "the same bits on one core without oneTBB; clang++ (the benchmark built, not run); C++20" \
    bash .ci/presets.sh sans-tbb test-clang cxx20
mode "formatting, clang-tidy, shellcheck" bash .ci/lint.sh
mode "the API reference: warnings as errors, no public name undocumented" bash .ci/docs.sh
mode "undefined behaviour and memory errors: ASan and UBSan, g++ and clang++" \
    bash .ci/presets.sh sanitize sanitize-clang
mode "data races in the task paths: ThreadSanitizer" bash .ci/courses.sh
mode "pinned bits under -march=native and LTO, g++ and clang++" bash .ci/presets.sh native native-clang
mode "the same bits, and no fused multiply-add, in every compiler x flags cell, through the installed package" \
    bash .ci/matrice.sh
mode "Debian 13's compilers and libraries, in a chroot" bash .ci/debian13.sh
mode "Debian testing's newest compilers, CMake and libraries, in a chroot" bash .ci/debian_testing.sh
mode "Windows: MinGW-w64 g++ and clang++, static and DLL, the whole suite under wine" bash .ci/windows.sh
mode "the same on 64-bit ARM under qemu, two SVE lengths, and its whole test suite" bash .ci/arm.sh
mode "the same on s390x (big-endian), ppc64el, armhf, i686, riscv64, mips64el under qemu" bash .ci/croisee.sh
mode "leaks and memory errors in the programs and under refused allocations: valgrind" bash .ci/memcheck.sh
mode "crashes and broken invariants on any input: libFuzzer, 60 s a target" bash .ci/fuzz.sh 60
mode "the installed package from a user's project: find_package, pkg-config, FetchContent" bash .ci/consumer.sh
mode "the shared library's ABI against the last release's" bash .ci/abi.sh
mode "packages, install components, uninstall; the examples against the .deb packages" bash .ci/paquets.sh
mode "the release workflow presets, static and shared" bash .ci/presets.sh release release-shared
