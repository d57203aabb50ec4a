# SPDX-License-Identifier: MIT
# The packages `cpack` builds from this build tree: a .tar.gz of the whole
# installation, and a .deb of the same files under /usr. Both hold every
# component; a shared build is what a distribution ships (runtime then holds
# libmathvaleurs.so.0.2).
set(MATHVALEURS_MAINTAINER "mathvaleurs maintainers <maintainers@users.noreply.c-seed-d0282233.example>"
    CACHE STRING "The maintainer named by the packages")

set(CPACK_PACKAGE_NAME mathvaleurs)
set(CPACK_PACKAGE_VENDOR "the mathvaleurs authors")
set(CPACK_PACKAGE_CONTACT "${MATHVALEURS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Complex numbers, polynomials over a segment, rationals and quadratic numbers, exact to the bit")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MATHVALEURS_MAINTAINER}")
# The product kernel's dispatch runs in Highway's shared library, which the
# library and the programs need at run time (libhwy1, named libhwy1t64 from
# Debian 13 on). The CMake package looks for Highway's own package
# (find_dependency), and a static library needs it at every link: both are in
# libhwy-dev. dpkg-shlibdeps, where it is at hand, reads the run-time
# libraries and their versions from the binaries themselves, Highway's among
# them.
find_program(MATHVALEURS_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(MATHVALEURS_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libhwy-dev")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libhwy1 | libhwy1t64, libhwy-dev, libstdc++6")
endif()
# Likewise oneTBB, when the products are shared among the cores: libtbb12 at
# run time, libtbb-dev for the CMake package and a static link.
if(MATHVALEURS_TBB)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libtbb-dev")
    if(NOT MATHVALEURS_DPKG_SHLIBDEPS)
        string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libtbb12")
    endif()
endif()

# `make package_source`: the source tree, without git's files or build folders.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.git$" "/build/")

include(CPack)
