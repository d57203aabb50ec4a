# SPDX-License-Identifier: MIT
# Fails unless the whole CI run (.ci/run.sh, which .ci/run calls) runs each
# of MODES, a line outside a comment naming .ci/<mode>.sh, or a preset
# <mode> that .ci/presets.sh runs:
# what only these modes catch (a leak, a race, a package that differs from
# one build to the next, an undocumented name) ctest lets through.
#   cmake -DCI=<source>/.ci -DMODES="sanitize|memcheck|..." -P modes_ci.cmake
cmake_minimum_required(VERSION 3.25)
set(run "${CI}/run.sh")
if(NOT EXISTS "${run}")
    message(FATAL_ERROR "no ${run}")
endif()
file(STRINGS "${run}" lignes)
list(FILTER lignes EXCLUDE REGEX "^[ \t]*#")
string(REPLACE "|" ";" modes "${MODES}")
set(absents "")
foreach(mode IN LISTS modes)
    set(trouve FALSE)
    foreach(ligne IN LISTS lignes)
        if(ligne MATCHES "(^|[ \t/])\\.ci/${mode}\\.sh([ \t;&|)]|$)" OR
           ligne MATCHES "\\.ci/presets\\.sh( [a-z0-9-]+)* ${mode}( |$)")
            set(trouve TRUE)
            break()
        endif()
    endforeach()
    if(NOT trouve)
        list(APPEND absents ${mode})
    endif()
endforeach()
if(absents)
    message(FATAL_ERROR "${run} does not run: ${absents}")
endif()
message(STATUS "${run} runs ${modes}")
