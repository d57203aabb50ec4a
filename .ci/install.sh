#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs, with the system's package manager, whatever the build needs and
# the machine lacks. Does nothing (and needs no network) when all is there.
# Fails, naming them, on packages the release does not have: apt-get takes
# a name it does not know that holds a `+` or a `.` for a pattern, installs
# whatever matches and exits 0, so each name is checked before and after.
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
listes_a_jour
inconnus=()
for p in "${manquants[@]}"; do
    apt-cache show --no-all-versions "$p" 2>/dev/null | grep -qxF "Package: $p" || inconnus+=("$p")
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
