#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A Debian source package unpacked in the current folder, as apt-get source
# does, at the version given. The machine's own mirrors are read as deb-src
# entries in a private apt state that lives in a temporary folder and that
# the current user downloads into: the system's lists and configuration stay
# as they are. A mirror may serve a package's tarballs and not its .dsc
# (Debian 13's onetbb, here): then it is unpacked by hand, upstream's tarball
# with Debian's folder and patches over it, which is what dpkg-source does.
#   bash .ci/source_debian.sh <source> <version>
set -euo pipefail
paquet=$1
version=$2
apt=$(mktemp -d)
trap 'rm -rf "$apt"' EXIT
mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial"
for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/parts/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] && sed -n 's/^deb\s/deb-src /p' "$f" >"$apt/parts/$(basename "$f" .list).list"
done
options=(-q -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/parts"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Dir::Cache::pkgcache=
    -o Dir::Cache::srcpkgcache= -o "APT::Sandbox::User=$(id -un)" -o Debug::NoLocking=1)
apt-get "${options[@]}" update
apt-get "${options[@]}" source "$paquet=$version" && exit 0
orig=$(compgen -G "${paquet}_*.orig.tar.*" | head -1) || true
debian=$(compgen -G "${paquet}_*.debian.tar.*" | head -1) || true
if [ -z "$orig" ] || [ -z "$debian" ]; then
    echo "$paquet $version: neither its .dsc nor its two tarballs on the mirror"
    exit 1
fi
arbre=$paquet-${version%%-*}
mkdir "$arbre"
tar -xf "$orig" -C "$arbre" --strip-components=1
tar -xf "$debian" -C "$arbre"
[ -f "$arbre/debian/patches/series" ] || exit 0
while read -r patch options; do
    # shellcheck disable=SC2086 # a patch's options are words
    patch -d "$arbre" -s ${options:--p1} <"$arbre/debian/patches/$patch"
done < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$arbre/debian/patches/series")
