# SPDX-License-Identifier: MIT
# The packages `cpack` builds from this build tree: a .tar.gz of the whole
# installation, and .deb packages split as Debian splits a library:
#
#   libmathvaleurs<soname>   the shared library and the licence (runtime)
#   libmathvaleurs-dev       headers, link name, CMake package, .pc, and the
#                            check of a user's own build (development,
#                            controle)
#   mathvaleurs-programs     the four programs, in libexec/mathvaleurs/
#   libmathvaleurs-doc       the API reference (documentation)
#
# A distribution ships a shared library installed under /usr, in the
# multiarch folder that GNUInstallDirs then picks (lib/x86_64-linux-gnu): the
# .deb packages are refused from any other build (cmake/paquets_controle.cmake,
# which also refuses them without a maintainer). The preset `package` is such
# a build.
set(MATHVALEURS_MAINTAINER "" CACHE STRING
    "The maintainer the .deb packages name, as \"Name <address>\"; required to build them")

set(CPACK_PACKAGE_NAME mathvaleurs)
set(CPACK_PACKAGE_VENDOR "the mathvaleurs authors")
set(CPACK_PACKAGE_CONTACT "${MATHVALEURS_MAINTAINER}")
# Each .deb's synopsis is the first line of its own description, below.
set(mathvaleurs_description "mathematical value classes, exact to the bit")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME})
set(CPACK_STRIP_FILES ON)
# Read by cpack for each generator, when it runs.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/paquets_controle.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/paquets_debian.cmake)
set(MATHVALEURS_LIBDIR_MULTIARCH "")
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(MATHVALEURS_LIBDIR_MULTIARCH "lib/${CMAKE_LIBRARY_ARCHITECTURE}")
endif()
set(CPACK_MATHVALEURS_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
set(CPACK_MATHVALEURS_LIBDIR_MULTIARCH "${MATHVALEURS_LIBDIR_MULTIARCH}")
set(CPACK_MATHVALEURS_PARTAGEE "${mathvaleurs_partagee}")

# One .deb per group, the archive whole; the programs and the reference
# where the build makes them.
set(CPACK_COMPONENTS_ALL runtime development controle)
if(MATHVALEURS_PROGRAMS)
    list(APPEND CPACK_COMPONENTS_ALL programs)
endif()
if(MATHVALEURS_DOCS)
    list(APPEND CPACK_COMPONENTS_ALL documentation)
endif()
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(mathvaleurs_soname_paquet "libmathvaleurs${mathvaleurs_soversion}")
set(CPACK_COMPONENT_RUNTIME_GROUP bibliotheque)
set(CPACK_COMPONENT_DEVELOPMENT_GROUP dev)
set(CPACK_COMPONENT_CONTROLE_GROUP dev)
set(CPACK_COMPONENT_PROGRAMS_GROUP programmes)
set(CPACK_COMPONENT_DOCUMENTATION_GROUP doc)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MATHVALEURS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_BIBLIOTHEQUE_PACKAGE_NAME ${mathvaleurs_soname_paquet})
set(CPACK_DEBIAN_BIBLIOTHEQUE_PACKAGE_SECTION libs)
# The shlibs file that packages linking the library read their dependency
# from, and the trigger that runs ldconfig.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
file(WRITE ${PROJECT_BINARY_DIR}/paquets/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_BIBLIOTHEQUE_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/paquets/triggers)
set(CPACK_DEBIAN_BIBLIOTHEQUE_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_BIBLIOTHEQUE_DESCRIPTION
    "${mathvaleurs_description} - shared library\nThe value classes complexe, polynome, rationnel and anneauquad, whose\nfloating-point results are defined to the bit whatever the compiler and\nits flags. This package holds the shared library.")
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libmathvaleurs-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_DESCRIPTION
    "${mathvaleurs_description} - development files\nThe headers, the link name of the shared library, its CMake package and\nits pkg-config file, and the check of one's own build against the stored\nexact results.")
set(CPACK_DEBIAN_PROGRAMMES_PACKAGE_NAME mathvaleurs-programs)
set(CPACK_DEBIAN_PROGRAMMES_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PROGRAMMES_DESCRIPTION
    "${mathvaleurs_description} - programs\nThe four console programs that exercise the classes, installed in\n/usr/libexec/mathvaleurs.")
set(CPACK_DEBIAN_DOC_PACKAGE_NAME libmathvaleurs-doc)
set(CPACK_DEBIAN_DOC_PACKAGE_SECTION doc)
set(CPACK_DEBIAN_DOC_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DOC_DESCRIPTION
    "${mathvaleurs_description} - API reference\nThe reference of every public class, member and function, in HTML.")

# The run-time dependencies are read from the binaries themselves by
# dpkg-shlibdeps (libhwy1 and libtbb12, whatever the system names them, and
# the C++ runtime); the headers need no other package's, and the CMake
# package of a shared library looks for no dependency, so the -dev package
# needs the library alone, at this very version.
find_program(MATHVALEURS_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(MATHVALEURS_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_BIBLIOTHEQUE_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PROGRAMMES_PACKAGE_SHLIBDEPS ON)
    set(mathvaleurs_executions "")
else()
    # Without dpkg-shlibdeps: Highway's run-time package under either of
    # Debian's names (libhwy1t64 from Debian 13 on).
    set(mathvaleurs_executions "libc6, libgcc-s1, libhwy1 | libhwy1t64, libstdc++6")
    if(MATHVALEURS_TBB)
        string(APPEND mathvaleurs_executions ", libtbb12")
    endif()
endif()
set(CPACK_DEBIAN_BIBLIOTHEQUE_PACKAGE_DEPENDS "${mathvaleurs_executions}")
set(CPACK_DEBIAN_PROGRAMMES_PACKAGE_DEPENDS "${mathvaleurs_executions}")
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${mathvaleurs_soname_paquet} (= ${PROJECT_VERSION})")

# `make package_source`: the source tree, without git's files or what
# .gitignore leaves out (build folders, the README's build-controle among
# them). The patterns are matched against whole paths: anchored at the
# source folder, whose own path may hold such a name, or a character that
# regular expressions read as an operator (~/src/c++/mathvaleurs), escaped.
# CPack writes the variables into its configuration as they are, read back
# as CMake strings: verbatim, a backslash of the escapes reaches it whole.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION})
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" mathvaleurs_source_motif "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${mathvaleurs_source_motif}/\\.git(/|$)"
    "^${mathvaleurs_source_motif}/build[^/]*/" "^${mathvaleurs_source_motif}/out/")

include(CPack)
cpack_add_component_group(bibliotheque)
cpack_add_component_group(dev)
cpack_add_component_group(programmes)
cpack_add_component_group(doc)
