# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034 # read by the scripts that source it
# Sourced by the scripts: the compilers this Debian release ships beside its
# default g++ and clang++, which .ci/matrice.sh and .ci/sans_fma.sh run too, and the
# packages that hold them. The clang runtimes (sanitizers, libFuzzer) are
# libclang-rt-dev on every release, the default clang's own.
#   autres_compilateurs: g++-11 clang++-13 ...  autres_paquets: g++-11 clang-13 ...
#   gxx_ancien: the older g++, or nothing
version_debian=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
case "$version_debian" in
bookworm) gxx_autres=(g++-11) clang_autres=(13 15 16) ;;
trixie) gxx_autres=(g++-12) clang_autres=(17 18) ;;
*) gxx_autres=() clang_autres=() ;;
esac
autres_compilateurs=("${gxx_autres[@]}" "${clang_autres[@]/#/clang++-}")
autres_paquets=("${gxx_autres[@]}" "${clang_autres[@]/#/clang-}")
gxx_ancien=${gxx_autres[0]:-}
unset gxx_autres clang_autres
