# SPDX-License-Identifier: MIT
# Removes every file that install_manifest.txt lists, then the folders of
# this library's own that this leaves empty.
#   cmake -DMANIFESTE=<build>/install_manifest.txt -DDOSSIERS="a|b|..." -P uninstall.cmake
# DOSSIERS are the library's own folders, relative to any prefix
# (include/mathvaleurs, lib/cmake/mathvaleurs, ...). A folder goes only
# between a removed file and the own folder that holds it: the prefix's
# folders (include/, lib/, lib/cmake/, share/doc/), which other software
# shares and which may have been there empty before, stay, whatever the
# prefix is called (/opt/mathvaleurs included).
if(NOT EXISTS "${MANIFESTE}")
    message(FATAL_ERROR "nothing to uninstall: ${MANIFESTE} is missing (run cmake --install first)")
endif()
string(REPLACE "|" ";" propres "${DOSSIERS}")
file(STRINGS "${MANIFESTE}" fichiers)
set(chemins "")
foreach(fichier IN LISTS fichiers)
    if(EXISTS "${fichier}" OR IS_SYMLINK "${fichier}")
        message(STATUS "Removing ${fichier}")
        file(REMOVE "${fichier}")
        if(EXISTS "${fichier}" OR IS_SYMLINK "${fichier}")
            message(FATAL_ERROR "could not remove ${fichier}")
        endif()
    endif()
    # The own folder that holds the file, if any: the part of its path up to
    # and including /<own folder>/.
    foreach(propre IN LISTS propres)
        string(FIND "${fichier}" "/${propre}/" position REVERSE)
        if(NOT position EQUAL -1)
            string(LENGTH "/${propre}" longueur)
            math(EXPR longueur "${position} + ${longueur}")
            string(SUBSTRING "${fichier}" 0 ${longueur} racine)
            get_filename_component(dossier "${fichier}" DIRECTORY)
            list(APPEND chemins "${dossier}|${racine}")
            break()
        endif()
    endforeach()
endforeach()
# Deepest first.
list(REMOVE_DUPLICATES chemins)
list(SORT chemins ORDER DESCENDING)
foreach(chemin IN LISTS chemins)
    string(REPLACE "|" ";" chemin "${chemin}")
    list(GET chemin 0 dossier)
    list(GET chemin 1 racine)
    while(IS_DIRECTORY "${dossier}")
        file(GLOB contenu LIST_DIRECTORIES true "${dossier}/*" "${dossier}/.*")
        if(contenu)
            break()
        endif()
        file(REMOVE_RECURSE "${dossier}")
        if(dossier STREQUAL racine)
            break()
        endif()
        get_filename_component(dossier "${dossier}" DIRECTORY)
    endwhile()
endforeach()
