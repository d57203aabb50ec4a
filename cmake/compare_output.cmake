# SPDX-License-Identifier: MIT
# Runs PROGRAM and fails unless its standard output is byte for byte the
# content of EXPECTED, in the platform's newlines, and its exit status is
# STATUS.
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
# A Windows program's C runtime writes each \n to a text-mode standard
# output as \r\n, that platform's newline, while the stored texts keep
# \n: there each newline of the expected text is read as \r\n. The program
# keeps its platform's text convention, and the comparison stays exact: a
# bare \n from a Windows program fails, as a \r from any other does.
if(PROGRAM MATCHES "\\.[eE][xX][eE]$")
    # A comma after each byte, so that only whole bytes match.
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\1," want_hex "${want_hex}")
    string(REPLACE "0a," "0d,0a," want_hex "${want_hex}")
    string(REPLACE "," "" want_hex "${want_hex}")
endif()
if(NOT got_hex STREQUAL want_hex)
    file(READ "${got}" got_text)
    file(READ "${EXPECTED}" want_text)
    message(FATAL_ERROR "${PROGRAM}: standard output differs\n"
        "--- got (hex ${got_hex})\n${got_text}\n"
        "--- expected (hex ${want_hex})\n${want_text}")
endif()
