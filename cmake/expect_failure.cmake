# SPDX-License-Identifier: MIT
# Runs PROGRAM on ARGUMENT and fails unless it exits with status 1 and its
# standard output matches the regular expression MESSAGE: a refusal must say
# what it refuses.
#   cmake -DPROGRAM=... -DARGUMENT=... -DMESSAGE=... -P expect_failure.cmake
# EMULATOR, when given, runs a cross-built PROGRAM (qemu-aarch64 -L ...).
separate_arguments(emulateur UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${emulateur} "${PROGRAM}" "${ARGUMENT}" OUTPUT_VARIABLE out ERROR_VARIABLE err
    RESULT_VARIABLE status)
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "${PROGRAM}: exit status ${status}, expected 1\n${out}${err}")
endif()
if(NOT out MATCHES "${MESSAGE}")
    message(FATAL_ERROR "${PROGRAM}: no line matches \"${MESSAGE}\" in\n${out}${err}")
endif()
