# SPDX-License-Identifier: MIT
# Included by the cross toolchains: a cross build finds its libraries and
# headers under the folders given (a sysroot or a prefix, then the cross
# toolchain's own runtime, /usr/<triplet>), its programs on the host, and
# packages in those folders first, then at the prefixes given (an installed
# mathvaleurs): the host's own are builds for another system.
macro(mathvaleurs_racines_croisees)
    set(CMAKE_FIND_ROOT_PATH ${ARGN})
    set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
    set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
    set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
    set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
endmacro()
