#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Debian 13 (g++ 14, clang 19, Highway 1.2, oneTBB 2022) in a chroot, from a
# copy of this checkout: .ci/chroot_debian.sh, the set-up's two commands,
# then the shipped check through the installed package built with g++ and
# clang++ at -O2 and at -O3 -march=native (.ci/matrice.sh's cells). The system is made once by
# debootstrap from the mirror this machine's apt reads, kept in the user's
# cache folder and reused; what the scripts install into it stays there, so
# that a second run needs no network. Given a command, the step runs that in
# the copy instead:
#   bash .ci/debian13.sh [bash .ci/run]
# MATHVALEURS_DEBIAN names another release to make and use the same way, by
# debootstrap's name for it (testing: .ci/debian_testing.sh), in a folder of
# its own beside this one.
# Run as root (debootstrap, chroot and mount need it). On Debian 13 itself
# there is nothing to add: the rest of .ci/run.sh is that check.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/compilateurs.sh
suite=${MATHVALEURS_DEBIAN:-trixie}
if [ "$version_debian" = "$suite" ]; then
    echo "this machine runs Debian $suite: the other steps check it"
    exit 0
fi
bash .ci/install.sh debootstrap
dossier=debian13
[ "$suite" = trixie ] || dossier=debian-$suite
racine=${XDG_CACHE_HOME:-$HOME/.cache}/mathvaleurs/$dossier
copie=/mathvaleurs # in the chroot

demonte() {
    for m in dev proc; do
        if mountpoint -q "$racine/$m"; then
            umount "$racine/$m" || umount -l "$racine/$m"
        fi
    done
}
# Whatever way the step ends; a signal goes through the EXIT trap too.
trap demonte EXIT
trap 'exit 130' INT TERM HUP
demonte # what a run killed harder may have left

if [ ! -f "$racine/.complet" ]; then
    # The release this machine runs, from the sources apt reads, whatever
    # their format.
    # shellcheck disable=SC2016 # apt's own fields
    miroir=${MATHVALEURS_MIROIR:-$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(TARGET_OF)' |
        awk -v r="$version_debian" '$2 == r && $3 == "deb" { print $1; exit }')}
    if [ -z "$miroir" ]; then
        echo "no Debian mirror for ${version_debian:-this release} in apt's sources:" \
            "set MATHVALEURS_MIROIR to one"
        exit 1
    fi
    echo "### debootstrap of Debian $suite from $miroir into $racine"
    # Never across a mount point, should one be left there.
    rm -rf --one-file-system "$racine"
    mkdir -p "$racine"
    debootstrap --variant=minbase "$suite" "$racine" "$miroir" >"$racine.log" 2>&1 ||
        { tail -30 "$racine.log"; exit 1; }
    touch "$racine/.complet"
fi
# Testing's Release file is valid for a week, which this machine's clock or a
# mirror that lags may outlive: apt in the chroot takes the index as served.
echo 'Acquire::Check-Valid-Until "false";' >"$racine/etc/apt/apt.conf.d/99mathvaleurs"

echo "### a copy of the checkout in the chroot"
rm -rf --one-file-system "${racine:?}$copie"
mkdir -p "$racine$copie"
# The work tree as it is (files not yet committed too, none that git
# ignores, such as the build folders), and git's own folder for the scripts
# that list the sources.
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf - .git | tar -xf - -C "$racine$copie"
cp /etc/resolv.conf "$racine/etc/resolv.conf"
mount -t proc proc "$racine/proc"
mount --bind /dev "$racine/dev"

if (($#)); then
    commande=$(printf '%q ' "$@")
else
    commande='bash .ci/chroot_debian.sh'
fi
# In a session of its own, so that a signal to the step ends all it started
# before the mounts come off.
env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    CI="${CI:-}" ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
    ${CTEST_PARALLEL_LEVEL:+CTEST_PARALLEL_LEVEL=$CTEST_PARALLEL_LEVEL} \
    setsid chroot "$racine" bash -c "set -euo pipefail; cd $copie; $commande" </dev/null &
enfant=$!
trap 'kill -TERM -- -$enfant 2>/dev/null; wait $enfant; exit 130' INT TERM HUP
wait $enfant
