# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034 # read by the scripts that source it
# Sourced by the scripts: the compilers this Debian release ships beside its
# default g++ and clang++, which .ci/matrice.sh and .ci/matrice.sh run too, and the
# packages that hold them, as the release's own archive lists them: every
# g++-N and clang-N package apt knows, but the defaults' own (what the g++
# and clang packages depend on). apt's lists are read first where none was
# fetched yet, as on a fresh machine. The clang runtimes (sanitizers,
# libFuzzer) are libclang-rt-dev on every release, the default clang's own.
#   autres_compilateurs: g++-11 clang++-13 ...  autres_paquets: g++-11 clang-13 ...
#   gxx_ancien: the oldest other g++, or nothing
version_debian=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ -z "$(apt-cache pkgnames g++ 2>/dev/null)" ] && [ "$(id -u)" = 0 ]; then
    apt-get update -q >&2 || true
fi
# The packages named <nom>-<major> (g++-14, clang-19), oldest first, but the
# one the <nom> package itself depends on.
autres_versions() {
    local dependances noms defaut
    # Read whole, so that no filter ends apt-cache's output early.
    dependances=$(apt-cache depends "$1" 2>/dev/null) || true
    noms=$(apt-cache pkgnames "$1-" 2>/dev/null) || true
    # A + in sed's basic expressions is itself: the names need no escape.
    defaut=$(sed -n "s/^ *Depends: $1-\([0-9][0-9]*\)$/\1/p" <<<"$dependances" | sort -n | tail -1)
    sed -n "s/^$1-\([0-9][0-9]*\)$/\1/p" <<<"$noms" | grep -vxF "${defaut:-none}" | sort -n || true
}
mapfile -t gxx_autres < <(autres_versions g++)
mapfile -t clang_autres < <(autres_versions clang)
gxx_autres=("${gxx_autres[@]/#/g++-}")
autres_compilateurs=("${gxx_autres[@]}" "${clang_autres[@]/#/clang++-}")
autres_paquets=("${gxx_autres[@]}" "${clang_autres[@]/#/clang-}")
gxx_ancien=${gxx_autres[0]:-}
unset gxx_autres clang_autres
unset -f autres_versions
