# SPDX-License-Identifier: MIT
# Cross-builds for 64-bit ARM Linux on another machine, with Debian's cross
# toolchain (g++-aarch64-linux-gnu), or with clang++ targeting it on the same
# libraries, and runs what it built under qemu-aarch64 (qemu-user):
#   cmake -S . -B build/arm64 --toolchain cmake/aarch64-linux-gnu.cmake \
#       -DMATHVALEURS_SYSROOT_ARM64=<folder>        [-DCMAKE_CXX_COMPILER=clang++]
# MATHVALEURS_SYSROOT_ARM64 (or the environment variable of that name) holds
# the arm64 builds of Highway and GoogleTest, unpacked from their Debian
# packages (.ci/sysroot_arm64 makes it); the C and C++ runtimes are the cross
# toolchain's own, under /usr/aarch64-linux-gnu. QEMU_CPU picks the emulated
# processor, for instance QEMU_CPU=max,sve-max-vq=4 for 512-bit SVE.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

if(NOT CMAKE_CXX_COMPILER)
    set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
endif()
if(CMAKE_CXX_COMPILER MATCHES "clang")
    set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
endif()

if(NOT MATHVALEURS_SYSROOT_ARM64)
    set(MATHVALEURS_SYSROOT_ARM64 "$ENV{MATHVALEURS_SYSROOT_ARM64}")
endif()
# The checks CMake compiles on its own read this file again, without the cache.
set(ENV{MATHVALEURS_SYSROOT_ARM64} "${MATHVALEURS_SYSROOT_ARM64}")

set(mathvaleurs_runtime_arm64 /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${MATHVALEURS_SYSROOT_ARM64} ${mathvaleurs_runtime_arm64})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Packages in the folders first, then at the prefixes given (an installed
# mathvaleurs): the host's own are under another architecture's folder.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# ctest runs every test program through the emulator; the loader and the
# runtimes come from the cross toolchain's folder, Highway's shared library
# from the sysroot.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${mathvaleurs_runtime_arm64}
    -E LD_LIBRARY_PATH=${MATHVALEURS_SYSROOT_ARM64}/usr/lib/aarch64-linux-gnu)
