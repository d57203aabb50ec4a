# SPDX-License-Identifier: MIT
# Cross-builds for 64-bit Windows on a Linux machine, with MinGW-w64's g++
# (Debian's g++-mingw-w64-x86-64-posix), or with clang++ targeting it on the
# same runtimes, and runs what it built under wine:
#   cmake -S . -B build/windows --toolchain cmake/x86_64-w64-mingw32.cmake \
#       -DMATHVALEURS_PREFIXE_WINDOWS=<folder>       [-DCMAKE_CXX_COMPILER=clang++]
# MATHVALEURS_PREFIXE_WINDOWS (or the environment variable of that name) is
# the install prefix of Windows builds of Highway, oneTBB and GoogleTest
# (.ci/windows.sh makes one from Debian's source packages). The posix flavour
# of the toolchain: its libstdc++ has std::thread, which oneTBB needs.
#
# ctest runs each program through wine, which looks for the DLLs it needs
# beside it and then on WINEPATH: the toolchain's runtimes, the prefix's
# bin/, this build's own folder and the bin/ of every prefix given. WINEPATH
# is set by a small script this file writes into the build folder, since an
# emulator given to CMake cannot carry a `;` in one argument.
foreach(variable MATHVALEURS_PREFIXE_WINDOWS)
    if(NOT ${variable})
        set(${variable} "$ENV{${variable}}")
    endif()
    # The checks CMake compiles on its own read this file again, without the cache.
    set(ENV{${variable}} "${${variable}}")
endforeach()

set(mathvaleurs_triplet x86_64-w64-mingw32)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

if(NOT CMAKE_CXX_COMPILER)
    set(CMAKE_CXX_COMPILER ${mathvaleurs_triplet}-g++-posix)
endif()
if(NOT CMAKE_C_COMPILER)
    set(CMAKE_C_COMPILER ${mathvaleurs_triplet}-gcc-posix)
endif()
# The toolchain's g++ knows its own libstdc++, libgcc and runtime DLLs.
execute_process(COMMAND ${mathvaleurs_triplet}-g++-posix -print-libgcc-file-name
    OUTPUT_VARIABLE mathvaleurs_gcc OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(mathvaleurs_gcc "${mathvaleurs_gcc}" DIRECTORY)
# clang++ is run through a script of this build's, named after the target as
# a cross compiler is, that gives it the target and what it would not find
# alone: it looks for that g++'s folder under a plain version (12), where
# Debian names it after its thread model (12-posix), and it does not link the
# threads that the posix g++ always links. Every compile and link, CMake's
# own checks and the tests that run the compiler by hand, gets them so.
if(CMAKE_CXX_COMPILER MATCHES "clang" AND NOT CMAKE_CXX_COMPILER MATCHES "${mathvaleurs_triplet}-clang")
    find_program(mathvaleurs_clang NAMES ${CMAKE_CXX_COMPILER} NO_CACHE REQUIRED)
    set(mathvaleurs_clang_windows ${CMAKE_BINARY_DIR}/${mathvaleurs_triplet}-clang++)
    set(mathvaleurs_options --target=${mathvaleurs_triplet} -Qunused-arguments)
    foreach(dossier include/c++ include/c++/${mathvaleurs_triplet} include/c++/backward)
        list(APPEND mathvaleurs_options -isystem ${mathvaleurs_gcc}/${dossier})
    endforeach()
    list(APPEND mathvaleurs_options -L${mathvaleurs_gcc} -pthread)
    list(JOIN mathvaleurs_options " " mathvaleurs_options)
    file(WRITE ${mathvaleurs_clang_windows} "#!/bin/sh\nexec ${mathvaleurs_clang} ${mathvaleurs_options} \"$@\"\n")
    file(CHMOD ${mathvaleurs_clang_windows} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
        GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CXX_COMPILER ${mathvaleurs_clang_windows})
endif()
set(CMAKE_RC_COMPILER ${mathvaleurs_triplet}-windres)

set(mathvaleurs_runtime /usr/${mathvaleurs_triplet})
include(${CMAKE_CURRENT_LIST_DIR}/racines_croisees.cmake)
mathvaleurs_racines_croisees(${MATHVALEURS_PREFIXE_WINDOWS} ${mathvaleurs_runtime})

# The folders of the runtime DLLs, which clang++ links too.
set(mathvaleurs_dll_dossiers "")
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${mathvaleurs_triplet}-g++-posix -print-file-name=${dll}
        OUTPUT_VARIABLE mathvaleurs_chemin OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(mathvaleurs_chemin "${mathvaleurs_chemin}" DIRECTORY)
    get_filename_component(mathvaleurs_chemin "${mathvaleurs_chemin}" REALPATH)
    list(APPEND mathvaleurs_dll_dossiers "${mathvaleurs_chemin}")
endforeach()
list(APPEND mathvaleurs_dll_dossiers "${MATHVALEURS_PREFIXE_WINDOWS}/bin" "${CMAKE_BINARY_DIR}")
foreach(prefixe ${CMAKE_PREFIX_PATH} $ENV{CMAKE_PREFIX_PATH})
    list(APPEND mathvaleurs_dll_dossiers "${prefixe}/bin")
endforeach()
# Wine reads a Unix path as one on its drive Z:, which is the root.
list(TRANSFORM mathvaleurs_dll_dossiers PREPEND "Z:")
set(mathvaleurs_wine ${CMAKE_BINARY_DIR}/wine_mathvaleurs.sh)
file(WRITE ${mathvaleurs_wine} "#!/bin/sh\n"
    "WINEPATH=\"${mathvaleurs_dll_dossiers}\${WINEPATH:+;\$WINEPATH}\" exec wine \"$@\"\n")
file(CHMOD ${mathvaleurs_wine} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${mathvaleurs_wine})
