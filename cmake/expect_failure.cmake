# SPDX-License-Identifier: MIT
# Runs PROGRAM on ARGUMENT (on no argument when ARGUMENT is empty) and fails
# unless it exits with STATUS (1 when not given) and its standard output and
# error match the regular expression MESSAGE: a refusal must say what it
# refuses.
#   cmake -DPROGRAM=... -DARGUMENT=... -DMESSAGE=... [-DSTATUS=2] -P expect_failure.cmake
# EMULATOR, when given, runs a cross-built PROGRAM (qemu-aarch64 -L ...).
separate_arguments(emulateur UNIX_COMMAND "${EMULATOR}")
if(NOT DEFINED STATUS)
    set(STATUS 1)
endif()
set(arguments "")
if(NOT ARGUMENT STREQUAL "")
    set(arguments "${ARGUMENT}")
endif()
execute_process(COMMAND ${emulateur} "${PROGRAM}" ${arguments} OUTPUT_VARIABLE out
    ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status STREQUAL "${STATUS}")
    message(FATAL_ERROR "${PROGRAM}: exit status ${status}, expected ${STATUS}\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${MESSAGE}")
    message(FATAL_ERROR "${PROGRAM}: no line matches \"${MESSAGE}\" in\n${out}${err}")
endif()
