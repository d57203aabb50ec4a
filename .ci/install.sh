#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs, with the system's package manager, whatever the build needs and
# the machine lacks. Does nothing (and needs no network) when all is there.
# Fails, naming them, on packages the release does not have: apt-get takes
# a name it does not know that holds a `+` or a `.` for a pattern, installs
# whatever matches and exits 0, so each name is checked before and after.
# Tried on a package that does not exist: `bash .ci/install.sh paquet-absent`
# updates twice and then names it.
set -euo pipefail
paquets=(cmake g++ make libgtest-dev libhwy-dev libtbb-dev "$@")
installe() { [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]; }
manquants=()
for p in "${paquets[@]}"; do
    installe "$p" || manquants+=("$p")
done
((${#manquants[@]})) || exit 0
echo "installing: ${manquants[*]}"
# shellcheck source=.ci/apt.sh
source "$(dirname "$0")/apt.sh"
# Read whole before it is searched: grep -q stops at the first match, and
# under pipefail the apt-cache it leaves writing into a closed pipe fails the
# test (clang-19's record is long enough for that, here).
connu() {
    local fiche
    fiche=$(apt-cache show --no-all-versions "$1" 2>/dev/null) || return 1
    grep -qxF "Package: $1" <<<"$fiche"
}
inconnus=("${manquants[@]}")
# The archive may move between the update and the question, leaving a name
# missing from an index half replaced: a second update settles that, and a
# name still missing after it is truly absent.
for essai in 1 2; do
    ((essai == 1)) || echo "not in the index yet: ${inconnus[*]}; updating again"
    listes_a_jour
    restants=()
    for p in "${inconnus[@]}"; do
        connu "$p" || restants+=("$p")
    done
    inconnus=("${restants[@]}")
    ((${#inconnus[@]})) || break
done
if ((${#inconnus[@]})); then
    echo "this release has no package named: ${inconnus[*]}"
    exit 1
fi
en_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${manquants[@]}"
absents=()
for p in "${manquants[@]}"; do
    installe "$p" || absents+=("$p")
done
if ((${#absents[@]})); then
    echo "apt-get installed other packages than: ${absents[*]}"
    exit 1
fi
