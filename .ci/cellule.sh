# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2154 # the caller's variables, named below
# Sourced by .ci/matrice.sh, .ci/arm.sh, .ci/croisee.sh and .ci/examples.sh:
# the library built and installed as a user installs it, and one cell of a
# matrix of compilers and flags on top of it. The caller sets
#   chaine    the toolchain's CMake options (--toolchain <file> -D...) for the
#             library and for the check alike; empty for this machine;
#   options   further options for the library alone (may be empty);
#   arch      the architecture's name for .ci/fusions.sh (x86_64, aarch64,
#             s390x, ...), nom the one to print, if another (armhf, ppc64el);
#   objdump   that architecture's objdump;
#   travail   a temporary folder, echecs an array that collects failures,
#             resume an array that collects one line per check run.
#
#   installe <folder> [CMake options...]
# builds the library in <folder>/bib and installs it into <folder>/usr.
#
#   cellule <compiler> <flags> [QEMU_CPU...]
# installs the library built with that compiler and those flags, builds the
# check it ships (share/mathvaleurs/controle) with the same ones through
# examples/controle/controle.sh, counts the fused multiply-adds in the
# library's disassembly (every dispatch target of its vector kernels) and in a
# user's unit (the check's own), and runs the check once for each processor
# given, naming the vector unit the kernels took; with none, it is built only.
# On this machine, qemu is not involved and the processor is "" (this one).
#
#   suite <compiler> <flags> <QEMU_CPU> <folder>
# builds the whole test suite in the folder and runs it under that processor.
ci=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=.ci/fusions.sh
source "$ci/fusions.sh"
# shellcheck source=.ci/rejoue.sh
source "$ci/rejoue.sh"
chaine=()
options=()
n_cellule=0
nom=""

installe() {
    local d=$1
    shift
    cmake --preset library -B "$d/bib" "$@" &&
        cmake --build "$d/bib" &&
        cmake --install "$d/bib" --prefix "$d/usr"
}

cellule() {
    local cxx=$1 f=$2
    shift 2
    n_cellule=$((n_cellule + 1))
    local d="$travail/$n_cellule" qui="${nom:-$arch} $cxx $f"
    local controle=(env CONTROLE_DOSSIER="$d/controle" bash "$ci/../examples/controle/controle.sh"
        "$d/usr" "$f" "${chaine[@]}" -DCMAKE_CXX_COMPILER="$cxx")
    echo "### $qui$( (($#)) || echo ' (built only: this processor lacks some of its instructions)')"
    if ! {
        installe "$d" "${chaine[@]}" "${options[@]}" \
            -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="$f" &&
            CONTROLE_LANCE=0 "${controle[@]}"
    } >"$d.log" 2>&1; then
        tail -30 "$d.log"
        echecs+=("$qui: build")
        return
    fi
    fusions_comptees="?"
    fusions_absentes "$d/bib/libmathvaleurs.a" "$d"/controle/CMakeFiles/verifie_reference_*.dir/*.o ||
        echecs+=("$qui: disassembly")
    local cpu
    for cpu in "$@"; do
        [ -z "$cpu" ] || echo "    QEMU_CPU=$cpu:"
        if QEMU_CPU=$cpu "${controle[@]}" >"$d/controle.log" 2>&1; then
            grep -hE "results checked|product kernel on" \
                "$d/controle/Testing/Temporary/LastTest.log" | sed 's/^/        /'
            # checked and differing results over both programs, and the unit.
            resume+=("${nom:-$arch} | $cxx | $f | ${cpu:-this one} | $(awk '
                / results checked, / { for (i = 1; i < NF; ++i) {
                    if ($(i + 1) == "results") c += $i
                    if ($(i + 1) == "differ") e += $i } }
                /^product kernel on / { u = $4; sub(/:$/, "", u) }
                END { print u " | " c " checked, " e " differ" }' \
                "$d/controle/Testing/Temporary/LastTest.log") | $fusions_comptees")
        else
            tail -30 "$d/controle.log"
            echecs+=("$qui: the check${cpu:+ on QEMU_CPU=$cpu}")
        fi
    done
    rm -rf "$d"
}

suite() {
    local cxx=$1 f=$2 cpu=$3 d=$4
    echo "### ${nom:-$arch} the whole test suite, $cxx $f, QEMU_CPU=$cpu"
    if ! {
        cmake --preset test -B "$d" "${chaine[@]}" -DCMAKE_CXX_COMPILER="$cxx" \
            -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="$f" && cmake --build "$d"
    } >"$travail/suite.log" 2>&1; then
        tail -30 "$travail/suite.log"
        echecs+=("${nom:-$arch}: the test suite's build")
        return 1
    fi
    if QEMU_CPU=$cpu ctest --test-dir "$d" --output-on-failure >"$travail/ctest.log" 2>&1; then
        grep -E "tests passed|Total Test time" "$travail/ctest.log"
        return
    fi
    grep -vE "^ *(Start|[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed)" "$travail/ctest.log" | tail -40
    rejoue plantage "$d" "$travail/ctest.log" QEMU_CPU="$cpu" || echecs+=("${nom:-$arch}: the test suite")
}

# Prints the failures, or the line of success; fails if any.
bilan() { # what failed, the line of success
    if ((${#echecs[@]})); then
        echo "$1: ${#echecs[@]}"
        printf '    %s\n' "${echecs[@]}"
        return 1
    fi
    echo "$2"
}
