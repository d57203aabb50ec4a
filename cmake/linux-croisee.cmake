# SPDX-License-Identifier: MIT
# Cross-builds for another Linux architecture on this machine, with Debian's
# cross toolchain for it (g++-<triplet>), or with clang++ targeting it on the
# same libraries, and runs what it built under qemu-user:
#   cmake -S . -B build/s390x --toolchain cmake/linux-croisee.cmake \
#       -DMATHVALEURS_TRIPLET=s390x-linux-gnu -DMATHVALEURS_SYSROOT=<folder> \
#       [-DCMAKE_CXX_COMPILER=clang++]
# The triplet is the cross toolchain's: aarch64-linux-gnu, arm-linux-gnueabihf,
# i686-linux-gnu, mips64el-linux-gnuabi64, powerpc64le-linux-gnu,
# riscv64-linux-gnu, s390x-linux-gnu. MATHVALEURS_SYSROOT (or the environment
# variable of that name) holds that architecture's builds of Highway, oneTBB
# and GoogleTest, unpacked from their Debian packages (.ci/sysroot.sh makes it);
# the C and C++ runtimes are the cross toolchain's own, under /usr/<triplet>.
# QEMU_CPU picks the emulated processor.
foreach(variable MATHVALEURS_TRIPLET MATHVALEURS_SYSROOT)
    if(NOT ${variable})
        set(${variable} "$ENV{${variable}}")
    endif()
    # The checks CMake compiles on its own read this file again, without the cache.
    set(ENV{${variable}} "${${variable}}")
endforeach()
if(NOT MATHVALEURS_TRIPLET)
    message(FATAL_ERROR "cmake/linux-croisee.cmake needs MATHVALEURS_TRIPLET, "
        "the cross toolchain's triplet (s390x-linux-gnu, ...)")
endif()

string(REGEX MATCH "^[^-]+" mathvaleurs_processeur "${MATHVALEURS_TRIPLET}")
# Debian's folder of the architecture's libraries, and qemu's name for it,
# where they are not the triplet's.
set(mathvaleurs_multiarch ${MATHVALEURS_TRIPLET})
set(mathvaleurs_qemu qemu-${mathvaleurs_processeur})
if(mathvaleurs_processeur MATCHES "^i[3-6]86$")
    set(mathvaleurs_multiarch i386-linux-gnu)
    set(mathvaleurs_qemu qemu-i386)
elseif(mathvaleurs_processeur STREQUAL "powerpc64le")
    set(mathvaleurs_qemu qemu-ppc64le)
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${mathvaleurs_processeur})
set(CMAKE_LIBRARY_ARCHITECTURE ${mathvaleurs_multiarch})

if(NOT CMAKE_CXX_COMPILER)
    set(CMAKE_CXX_COMPILER ${MATHVALEURS_TRIPLET}-g++)
endif()
if(CMAKE_CXX_COMPILER MATCHES "clang")
    set(CMAKE_CXX_COMPILER_TARGET ${MATHVALEURS_TRIPLET})
endif()

set(mathvaleurs_runtime /usr/${MATHVALEURS_TRIPLET})
include(${CMAKE_CURRENT_LIST_DIR}/racines_croisees.cmake)
mathvaleurs_racines_croisees(${MATHVALEURS_SYSROOT} ${mathvaleurs_runtime})

# ctest runs every test program through the emulator; the loader and the
# runtimes come from the cross toolchain's folder, the shared libraries of
# Highway and oneTBB from the sysroot.
set(CMAKE_CROSSCOMPILING_EMULATOR ${mathvaleurs_qemu} -L ${mathvaleurs_runtime}
    -E LD_LIBRARY_PATH=${MATHVALEURS_SYSROOT}/usr/lib/${mathvaleurs_multiarch})
