# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that look for fused multiply-adds in a disassembly:
# every fused multiply-add or multiply-subtract of each architecture's scalar
# and vector instruction sets, by mnemonic, as objdump prints them.
#   fusions <architecture>                 the pattern, for grep -E
#   compte_fusions <architecture> <file>   how many lines of the file hold one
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
