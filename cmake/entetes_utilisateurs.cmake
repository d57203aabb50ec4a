# SPDX-License-Identifier: MIT
# What users' units see of the library, through each installed header alone
# (LISTE, one path a line under mathvaleurs/, as INCLUDE holds them):
#   - it reaches no header of the library's that is not installed;
#   - each installed header of complexe/noyaux/, the kernels' folder, is
#     reached by one from outside it: the kernels' own stay in the source tree;
#   - no macro of the library's stays defined after it, but the include guards
#     of the installed headers and export.h's export marks.
#   cmake -DCOMPILER=c++ -DSTANDARD=17 -DINCLUDE=<build>/include -DLISTE=<build>/entetes.txt
#         -P entetes_utilisateurs.cmake
cmake_policy(VERSION 3.25)
file(STRINGS "${LISTE}" entetes)
set(fautes "")

# Runs the preprocessor on a unit that includes mathvaleurs/<entete> alone.
function(preprocesse entete sortie)
    execute_process(
        COMMAND "${COMPILER}" -std=c++${STANDARD} -E ${ARGN} "-I${INCLUDE}"
            -include "mathvaleurs/${entete}" -x c++ /dev/null
        OUTPUT_VARIABLE texte ERROR_VARIABLE erreurs RESULT_VARIABLE statut)
    if(NOT statut EQUAL 0)
        message(FATAL_ERROR "mathvaleurs/${entete} does not preprocess alone:\n${erreurs}")
    endif()
    set(${sortie} "${texte}" PARENT_SCOPE)
endfunction()

# The macros of the library's that a unit's -dM output defines.
function(macros texte sortie)
    string(REGEX MATCHALL "#define MATHVALEURS_[A-Za-z0-9_]*" definies "${texte}")
    list(TRANSFORM definies REPLACE "^#define " "")
    set(${sortie} ${definies} PARENT_SCOPE)
endfunction()

preprocesse(export.h texte -dM)
macros("${texte}" permises)
foreach(entete ${entetes})
    string(MAKE_C_IDENTIFIER "MATHVALEURS_${entete}" garde)
    string(TOUPPER "${garde}" garde)
    list(APPEND permises ${garde})
endforeach()

set(atteintes "")
foreach(entete ${entetes})
    preprocesse(${entete} dependances -M)
    # The library's headers are those under INCLUDE/mathvaleurs/: a folder
    # above it may be named mathvaleurs too (a checkout at /mathvaleurs).
    string(REPLACE "${INCLUDE}/mathvaleurs/" " <mathvaleurs>/" dependances "${dependances}")
    string(REGEX MATCHALL " <mathvaleurs>/[A-Za-z0-9_./-]+\\.h" incluses "${dependances}")
    list(TRANSFORM incluses REPLACE "^ <mathvaleurs>/" "")
    list(REMOVE_DUPLICATES incluses)
    foreach(incluse ${incluses})
        if(NOT incluse IN_LIST entetes AND NOT incluse STREQUAL "export.h")
            string(APPEND fautes "mathvaleurs/${entete} reaches mathvaleurs/${incluse}, "
                "which is not installed\n")
        endif()
    endforeach()
    if(NOT entete MATCHES "^complexe/noyaux/")
        list(REMOVE_ITEM incluses ${entete})
        list(APPEND atteintes ${incluses})
    endif()

    preprocesse(${entete} texte -dM)
    macros("${texte}" definies)
    list(REMOVE_ITEM definies ${permises})
    foreach(macro ${definies})
        string(APPEND fautes "${macro} stays defined after mathvaleurs/${entete}\n")
    endforeach()
endforeach()

foreach(entete ${entetes})
    if(entete MATCHES "^complexe/noyaux/" AND NOT entete IN_LIST atteintes)
        string(APPEND fautes "mathvaleurs/${entete} is installed, yet no header outside "
            "complexe/noyaux/ includes it: a kernel's own header\n")
    endif()
endforeach()

if(fautes)
    message(FATAL_ERROR "What users' units see of the library:\n${fautes}")
endif()
list(LENGTH entetes nombre)
message(STATUS "${nombre} installed headers, each needed, reaching no other, leaving no macro")
