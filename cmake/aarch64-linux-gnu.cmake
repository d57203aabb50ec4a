# SPDX-License-Identifier: MIT
# Cross-builds for 64-bit ARM Linux on another machine, with Debian's cross
# toolchain (g++-aarch64-linux-gnu), or with clang++ targeting it on the same
# libraries, and runs what it built under qemu-aarch64 (qemu-user):
#   cmake -S . -B build/arm64 --toolchain cmake/aarch64-linux-gnu.cmake \
#       -DMATHVALEURS_SYSROOT_ARM64=<folder>        [-DCMAKE_CXX_COMPILER=clang++]
# MATHVALEURS_SYSROOT_ARM64 (or the environment variable of that name) holds
# the arm64 builds of Highway and GoogleTest, unpacked from their Debian
# packages (`bash .ci/sysroot.sh arm64 <folder>` makes it); the C and C++
# runtimes are the cross toolchain's own, under /usr/aarch64-linux-gnu.
# QEMU_CPU picks the emulated processor, for instance QEMU_CPU=max,sve-max-vq=4
# for 512-bit SVE. The other architectures take cmake/linux-croisee.cmake,
# which this file names its architecture to.
if(NOT MATHVALEURS_SYSROOT_ARM64)
    set(MATHVALEURS_SYSROOT_ARM64 "$ENV{MATHVALEURS_SYSROOT_ARM64}")
endif()
set(ENV{MATHVALEURS_SYSROOT_ARM64} "${MATHVALEURS_SYSROOT_ARM64}")
set(MATHVALEURS_TRIPLET aarch64-linux-gnu)
set(MATHVALEURS_SYSROOT "${MATHVALEURS_SYSROOT_ARM64}")
include(${CMAKE_CURRENT_LIST_DIR}/linux-croisee.cmake)
