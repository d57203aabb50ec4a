# SPDX-License-Identifier: MIT
# Read by cpack before each generator runs (CPACK_PROJECT_CONFIG_FILE): the
# .deb packages are made only from a build that Debian would ship, and name a
# real maintainer. The archives need neither.
if(CPACK_GENERATOR STREQUAL "DEB")
    if(CPACK_DEBIAN_PACKAGE_MAINTAINER STREQUAL "")
        message(FATAL_ERROR "The .deb packages name their maintainer, and none is set: configure "
            "with -DMATHVALEURS_MAINTAINER=\"Name <address>\".")
    endif()
    if(NOT CPACK_MATHVALEURS_PARTAGEE)
        message(FATAL_ERROR "The .deb packages hold a shared library: configure with "
            "-DBUILD_SHARED_LIBS=ON (the preset `package` does).")
    endif()
    if(CPACK_MATHVALEURS_LIBDIR_MULTIARCH AND
        NOT CPACK_MATHVALEURS_LIBDIR STREQUAL CPACK_MATHVALEURS_LIBDIR_MULTIARCH)
        message(FATAL_ERROR "The .deb packages install the library in "
            "/usr/${CPACK_MATHVALEURS_LIBDIR_MULTIARCH}, and this build installs it in "
            "${CPACK_MATHVALEURS_LIBDIR}: configure a fresh build folder with "
            "-DCMAKE_INSTALL_PREFIX=/usr (the preset `package` does).")
    endif()
endif()
