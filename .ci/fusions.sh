# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2154,SC2034 # the caller's $arch and $objdump; fusions_comptees is the caller's
# Sourced by .ci/cellule.sh: every fused multiply-add or multiply-subtract of
# each architecture's scalar and vector instruction sets, by mnemonic, as
# objdump prints them, and the scan of a build's disassembly for them.
#   fusions <architecture>                 the pattern, for grep -E
#   compte_fusions <architecture> <file>   how many lines of the file hold one
#   fusions_absentes <library.a> <user's objects...>
#       with the caller's $arch and $objdump: fails, showing the first, if
#       either holds one, or if the library has no dispatch target for the
#       product or the many-point evaluation (a scan of nothing finds nothing).
#       fusions_comptees is left as "<library's> + <user's>".
fusions() {
    case $1 in
    x86_64 | i686) printf '%s\n' '\bv?f(n)?m(add|sub|addsub|subadd)[0-9]*[sp][sd]\b' ;;
    aarch64) printf '%s\n' '\b(fn?madd|fn?msub|fn?mla|fn?mls|fn?mad|fn?msb|fcmla|fmlal2?|fmlsl2?|bfmla[bt]|bfmlal[bt])\b' ;;
    # VFP and NEON; vmla and vmls round the product first.
    arm) printf '%s\n' '\bvfn?m[as]\b' ;;
    # The binary and the hexadecimal formats, scalar and vector (z13 on).
    s390x) printf '%s\n' '\b(m[as][de]br?|m[as][de]r?|[vw]fn?m[as]([sdx]b)?)\b' ;;
    # Scalar, VSX (quad precision too), AltiVec, and POWER10's outer products.
    powerpc64le) printf '%s\n' '\b(fn?m(add|sub)s?|x[sv]n?m(add|sub)[am]?[sdq]p|vmaddfp|vnmsubfp|xvf(16|32|64)ger[pn][pn])\b' ;;
    # Scalar and vector.
    riscv64) printf '%s\n' '\b(fn?m(add|sub)|vfn?m(add|sub|acc|sac)|vfwn?m(acc|sac))\.' ;;
    # FPU (madd.d and its kin, fused on some cores, counted on all) and MSA.
    mips64el) printf '%s\n' '\b(n?m(add|sub)f?\.(d|s|ps)|fm(add|sub)\.[wd])\b' ;;
    *)
        echo "fusions: no mnemonics for $1" >&2
        return 1
        ;;
    esac
}

compte_fusions() {
    local motif
    motif=$(fusions "$1")
    grep -cE "$motif" "$2" || true
}

fusions_absentes() {
    local bibliotheque=$1 dossier
    shift
    dossier=$(mktemp -d)
    "$objdump" -d --no-show-raw-insn -C "$bibliotheque" >"$dossier/bibliotheque.txt"
    "$objdump" -d --no-show-raw-insn -C "$@" >"$dossier/utilisateur.txt"
    cibles() {
        grep -oE "mathvaleurs_detail::N_[A-Z0-9_]+::$1" "$dossier/bibliotheque.txt" |
            sed "s/mathvaleurs_detail::N_//; s/::$1//" | sort -u | tr '\n' ' '
    }
    local produit valeurs bib util
    produit=$(cibles produit_si_fini)
    valeurs=$(cibles valeurs_aux_points)
    bib=$(compte_fusions "$arch" "$dossier/bibliotheque.txt")
    util=$(compte_fusions "$arch" "$dossier/utilisateur.txt")
    fusions_comptees="$bib + $util"
    echo "    product kernel targets: $produit; many-point evaluation targets: $valeurs;" \
        "fused multiply-adds: $bib in the library, $util in a user's unit"
    local etat=0
    if [ -z "$produit" ] || [ -z "$valeurs" ] || [ "$bib" != 0 ] || [ "$util" != 0 ]; then
        { grep -nE "$(fusions "$arch")" "$dossier"/*.txt || true; } | head
        etat=1
    fi
    rm -rf "$dossier"
    return $etat
}
