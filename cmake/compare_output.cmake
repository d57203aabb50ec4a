# SPDX-License-Identifier: MIT
# Runs PROGRAM and fails unless its standard output is byte for byte the
# content of EXPECTED and its exit status is STATUS.
#   cmake -DPROGRAM=... -DEXPECTED=... -DSTATUS=0 -DWORKDIR=... -P compare_output.cmake
set(got "${WORKDIR}/${NAME}.stdout")
# EMULATOR, when given, runs a cross-built PROGRAM (qemu-aarch64 -L ...).
separate_arguments(emulateur UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${emulateur} "${PROGRAM}" OUTPUT_FILE "${got}" RESULT_VARIABLE status)
if(NOT "${status}" STREQUAL "${STATUS}")
    message(FATAL_ERROR "${PROGRAM}: exit status ${status}, expected ${STATUS}")
endif()
# Hex, so that no blank, newline or UTF-8 byte can be lost in the comparison.
file(READ "${got}" got_hex HEX)
file(READ "${EXPECTED}" want_hex HEX)
if(NOT got_hex STREQUAL want_hex)
    file(READ "${got}" got_text)
    file(READ "${EXPECTED}" want_text)
    message(FATAL_ERROR "${PROGRAM}: standard output differs\n"
        "--- got (hex ${got_hex})\n${got_text}\n"
        "--- expected (hex ${want_hex})\n${want_text}")
endif()
