# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2154 # the caller's variables, named below
# Sourced by .ci/arm.sh and .ci/croisee.sh: one cell of a cross build for another
# architecture, run under qemu-user. The caller sets
#   chaine    the toolchain's CMake options (--toolchain <file> -D...), for
#             the library and for the check alike;
#   options   further options for the library alone (may be empty);
#   arch      the architecture's name for .ci/fusions.sh (aarch64, s390x, ...),
#             nom the one to print, if another (Debian's: armhf, ppc64el);
#   objdump   the cross toolchain's objdump;
#   travail   a temporary folder, echecs an array that collects failures,
#             resume an array that collects one line per cell.
# and calls
#   cellule <compiler> <flags> <QEMU_CPU>...
# which builds the library with that compiler and those flags, installs it,
# counts the fused multiply-adds in its disassembly (every dispatch target)
# and in a user's unit (the shipped check's own, built with the same compiler
# and flags against the installed package), and runs the check under each
# processor given, naming the vector unit the kernels took there.
#   suite <compiler> <flags> <QEMU_CPU> <folder>
# builds the whole test suite in the folder and runs it under that processor.
# shellcheck source=.ci/fusions.sh
source "$(dirname "${BASH_SOURCE[0]}")/fusions.sh"
options=()
n_cellule=0
nom=""

cellule() {
    local cxx=$1 f=$2
    shift 2
    n_cellule=$((n_cellule + 1))
    local d="$travail/$n_cellule"
    echo "### ${nom:-$arch} $cxx $f"
    if ! {
        cmake --preset library -B "$d/bib" "${chaine[@]}" "${options[@]}" \
            -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="$f" &&
            cmake --build "$d/bib" &&
            cmake --install "$d/bib" --prefix "$d/usr" &&
            cmake -S "$d/usr/share/mathvaleurs/controle" -B "$d/controle" "${chaine[@]}" \
                -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="$f" \
                -DCMAKE_PREFIX_PATH="$d/usr" &&
            cmake --build "$d/controle"
    } >"$d.log" 2>&1; then
        tail -30 "$d.log"
        echecs+=("${nom:-$arch} $cxx $f: build")
        return
    fi
    "$objdump" -d --no-show-raw-insn -C "$d/bib/libmathvaleurs.a" >"$d/desassemblage.txt"
    # The check's own unit is a user's, built with the cell's flags alone.
    "$objdump" -d --no-show-raw-insn -C \
        "$d"/controle/CMakeFiles/verifie_reference_segment.dir/*.o >"$d/utilisateur.txt"
    local cibles fma_bib fma_util
    cibles=$(grep -oE 'mathvaleurs_detail::N_[A-Z0-9_]+::produit_si_fini' "$d/desassemblage.txt" |
        sed 's/mathvaleurs_detail::N_//; s/::produit_si_fini//' | sort -u | tr '\n' ' ')
    fma_bib=$(compte_fusions "$arch" "$d/desassemblage.txt")
    fma_util=$(compte_fusions "$arch" "$d/utilisateur.txt")
    echo "    product kernel targets: $cibles; fused multiply-adds: $fma_bib in the library, $fma_util in a user's unit"
    if [ -z "$cibles" ] || [ "$fma_bib" != 0 ] || [ "$fma_util" != 0 ]; then
        { grep -nE "$(fusions "$arch")" "$d/desassemblage.txt" "$d/utilisateur.txt" || true; } | head
        echecs+=("${nom:-$arch} $cxx $f: disassembly")
    fi
    local cpu
    for cpu in "$@"; do
        echo "    QEMU_CPU=$cpu:"
        if QEMU_CPU=$cpu ctest --test-dir "$d/controle" --output-on-failure >"$d/ctest.log" 2>&1; then
            grep -hE "results checked|product kernel on" \
                "$d/controle/Testing/Temporary/LastTest.log" | sed 's/^/        /'
            # checked and differing results over both programs, and the unit.
            resume+=("${nom:-$arch} | $cxx | $f | $cpu | $(awk '
                / results checked, / { for (i = 1; i < NF; ++i) {
                    if ($(i + 1) == "results") c += $i
                    if ($(i + 1) == "differ") e += $i } }
                /^product kernel on / { u = $4; sub(/:$/, "", u) }
                END { print u " | " c " checked, " e " differ" }' \
                "$d/controle/Testing/Temporary/LastTest.log") | $fma_bib + $fma_util")
        else
            tail -30 "$d/ctest.log"
            echecs+=("${nom:-$arch} $cxx $f: QEMU_CPU=$cpu")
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
    else
        grep -vE "^ *(Start|[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed)" "$travail/ctest.log" | tail -40
        echecs+=("${nom:-$arch}: the test suite")
    fi
}
