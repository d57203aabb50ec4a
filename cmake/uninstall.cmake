# SPDX-License-Identifier: MIT
# Removes every file that install_manifest.txt lists, then the folders that
# this leaves empty under the installation's own folders.
#   cmake -DMANIFESTE=<build>/install_manifest.txt -P uninstall.cmake
if(NOT EXISTS "${MANIFESTE}")
    message(FATAL_ERROR "nothing to uninstall: ${MANIFESTE} is missing (run cmake --install first)")
endif()
file(STRINGS "${MANIFESTE}" fichiers)
set(dossiers "")
foreach(fichier IN LISTS fichiers)
    if(EXISTS "${fichier}" OR IS_SYMLINK "${fichier}")
        message(STATUS "Removing ${fichier}")
        file(REMOVE "${fichier}")
        if(EXISTS "${fichier}" OR IS_SYMLINK "${fichier}")
            message(FATAL_ERROR "could not remove ${fichier}")
        endif()
    endif()
    get_filename_component(dossier "${fichier}" DIRECTORY)
    list(APPEND dossiers "${dossier}")
endforeach()
# The folders of this library's own (include/mathvaleurs, lib/cmake/
# mathvaleurs, share/mathvaleurs and what they hold) go once empty, deepest
# first; folders shared with other software, such as lib/, stay.
list(REMOVE_DUPLICATES dossiers)
list(SORT dossiers ORDER DESCENDING)
foreach(dossier IN LISTS dossiers)
    while(IS_DIRECTORY "${dossier}" AND dossier MATCHES "/mathvaleurs(/|$)")
        file(GLOB contenu LIST_DIRECTORIES true "${dossier}/*" "${dossier}/.*")
        if(contenu)
            break()
        endif()
        file(REMOVE_RECURSE "${dossier}")
        get_filename_component(dossier "${dossier}" DIRECTORY)
    endwhile()
endforeach()
