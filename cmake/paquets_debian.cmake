# SPDX-License-Identifier: MIT
# Run by cpack once the files of each package are staged
# (CPACK_PRE_BUILD_SCRIPTS): what Debian asks of every package's own
# documentation folder, usr/share/doc/<package>/, its copyright (the licence,
# in Debian's machine-readable form) and its changelog.gz. They are the
# .deb's alone; an install or an archive keeps share/doc/mathvaleurs/LICENSE.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
file(READ "${CPACK_RESOURCE_FILE_LICENSE}" licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${licence}")
set(detenteurs "${CMAKE_MATCH_1}")
# The licence's text, each line indented and each blank line a lone dot.
string(REGEX REPLACE "^MIT License\n+Copyright[^\n]*\n+" "" texte "${licence}")
string(REGEX REPLACE "\n+$" "" texte "${texte}")
string(REPLACE "\n\n" "\n.\n" texte "${texte}")
string(REPLACE "\n" "\n " texte "${texte}")
set(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${CPACK_PACKAGE_NAME}

Files: *
Copyright: ${detenteurs}
License: Expat
 ${texte}
")
# The date of the release's sources, for a package that builds the same
# each time: SOURCE_DATE_EPOCH when the caller sets it.
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(changelog "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * Release ${CPACK_PACKAGE_VERSION}: its changes are in the project's CHANGELOG.md.

 -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${date}
")
foreach(groupe IN ITEMS BIBLIOTHEQUE DEV PROGRAMMES DOC)
    string(TOLOWER "${groupe}" dossier)
    set(racine "${CPACK_TEMPORARY_DIRECTORY}/${dossier}${CPACK_PACKAGING_INSTALL_PREFIX}")
    if(NOT IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}/${dossier}")
        continue() # a package this build does not make
    endif()
    set(doc "${racine}/share/doc/${CPACK_DEBIAN_${groupe}_PACKAGE_NAME}")
    file(WRITE "${doc}/copyright" "${copyright}")
    file(WRITE "${doc}/changelog" "${changelog}")
    file(ARCHIVE_CREATE OUTPUT "${doc}/changelog.gz" PATHS "${doc}/changelog" FORMAT raw
        COMPRESSION GZip COMPRESSION_LEVEL 9 MTIME 0)
    file(REMOVE "${doc}/changelog")
endforeach()
