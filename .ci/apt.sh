# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that change the machine's apt state (.ci/install.sh,
# .ci/sysroot.sh): as root when run as root, through sudo otherwise.
#   en_root <command...>   the command, as root
#   listes_a_jour          the package lists, refreshed from the mirrors
en_root() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}
listes_a_jour() { en_root apt-get update -q; }
