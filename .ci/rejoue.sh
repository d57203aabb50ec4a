# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by .ci/cellule.sh (qemu-user) and .ci/windows.sh (wine): a build's
# tests that failed for the emulator's own reasons run once more.
#   rejoue <kind> <build folder> <its ctest log> [VARIABLE=value...]
# Where every test that failed in the build's last ctest run is of that kind,
# runs them once more (ctest --rerun-failed, with the variables given) and
# names them; succeeds when they pass. A failed check, a timeout or a second
# failure still fail. The kinds:
#   plantage  died of a signal. qemu-user runs a guest's threads on the
#             host's, and a guest of many threads died of a SIGSEGV there:
#             Charge's test of a user's cap, once in CI's aarch64 suite, never
#             in 400 runs of it alone under qemu on 2 cores, nor natively
#             under ThreadSanitizer (.ci/courses.sh).
#   muet      started none of its tests: wine did not start the program. A
#             one-line check failed in 0.01 s with no output, once in CI's
#             DLL cell, and passed when the cell ran again.
#   sortie    passed every test it ran, then died as it exited, in the
#             host's loader that runs wine ("Inconsistency detected by
#             ld.so: dl-fini.c: ... _dl_fini: Assertion"), which no code of
#             a Windows program reaches: once in CI's static cell, at
#             ComplexeConsole.InputDoesNotStopOnAFailedRead.
# Kinds of the same emulator may be given together, "muet,sortie": each
# failed test is then of one of them.
rejoue() {
    local sorte=$1 d=$2 log=$3
    shift 3
    local echoues
    echoues=$(grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log" | grep -vE ' Passed +[0-9.]+ sec$') ||
        return 1
    case $sorte in
        plantage) ! grep -qv '\*\*\*Exception: ' <<<"$echoues" || return 1 ;;
        *)
            [[ $sorte =~ ^(muet|sortie)(,(muet|sortie))*$ ]] || return 1
            # LastTest.log: each failed test's block, whether it began one
            # of its tests, whether GoogleTest said they all passed, and
            # whether the host's loader failed its check
            awk -v attendus="$(wc -l <<<"$echoues")" -v sortes=",$sorte," '
                / Testing: / { debut = passes = chargeur = 0 }
                /^\[ RUN      \] / { debut = 1 }
                /^\[  PASSED  \] / { passes = 1 }
                /^\[  FAILED  \] / { passes = -1 }
                /^Inconsistency detected by ld\.so: / { chargeur = 1 }
                /^Test Failed\./ {
                    ++echecs
                    muet = index(sortes, ",muet,") && !debut
                    sortie = index(sortes, ",sortie,") && passes == 1 && chargeur
                    if (!muet && !sortie) autre = 1
                }
                END { exit !(echecs == attendus && !autre) }' "$d/Testing/Temporary/LastTest.log" ||
                return 1 ;;
    esac
    if ! env "$@" ctest --test-dir "$d" --rerun-failed --output-on-failure >"$log.2" 2>&1; then
        grep -vE '^ *Start |  Passed ' "$log.2" | tail -30
        return 1
    fi
    echo "    failed under the emulator, then passed when run again:" \
        "$(sed -E 's/^.*Test +#[0-9]+: ([^ ]+) .*$/\1/' <<<"$echoues" | paste -sd ' ')"
}
