#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The packages and the installation's components. Each component installs
# its own files only, and the uninstall target removes what was installed
# and nothing else. cpack builds, from the preset `package` (a shared
# library under /usr, the programs, the API reference), a .tar.gz and the
# .deb packages split as Debian splits a library; each .deb holds its own
# files, depends on the packages that provide what its binaries link (read
# from the system: whatever it calls Highway's and oneTBB's run-time
# packages) and on no -dev package, and passes lintian with no error. They
# are refused without a maintainer. Once unpacked with dpkg -x into a
# scratch root, the examples build and run against them. The source archive
# holds the checkout's files and nothing else, from any path. A second build
# of the commit, from clean, gives the same packages byte for byte.
# Cost: about 4 minutes on 2 cores, two builds of the library and programs,
# and a third of the packages' build; 34 s on 3 build jobs of a Zen 5 here.
set -euo pipefail
cd "$(dirname "$0")/.."
# file: for CPack's reading of the binaries' dependencies.
bash .ci/install.sh dpkg-dev file git doxygen
# lintian where the system has it.
if ! command -v lintian >/dev/null && apt-cache show lintian >/dev/null 2>&1; then
    bash .ci/install.sh lintian
fi
source .ci/travaux.sh
# The time of the commit for every date the packages hold, as Debian's
# reproducible builds define it: two builds of one commit give the same bytes.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# The files a component installs, relative to its prefix, sorted.
fichiers() { (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort); }
attendu() { # what, expected list, actual list
    if [ "$2" != "$3" ]; then
        echo "$1 installs other files than it should:"
        diff <(echo "$2") <(echo "$3") | sed 's/^/    /' || true
        exit 1
    fi
    echo "$1: $(echo "$3" | wc -l) files, as it should"
}
echoue() { echo "$*"; exit 1; }
version=$(sed -n 's/^project(mathvaleurs VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
IFS=. read -r majeur mineur _ <<<"$version"
[ "$majeur" = 0 ] && soname=0.$mineur || soname=$majeur
paquet() { # the CMake package and the .pc, under a library folder
    printf '%s\n' "$1/cmake/mathvaleurs/mathvaleursConfig.cmake" \
        "$1/cmake/mathvaleurs/mathvaleursConfigVersion.cmake" \
        "$1/cmake/mathvaleurs/mathvaleursTargets-release.cmake" \
        "$1/cmake/mathvaleurs/mathvaleursTargets.cmake" "$1/pkgconfig/mathvaleurs.pc"
}
programmes() { sed "s|.*/|libexec/mathvaleurs/|" "$1/programmes.txt"; }
controle=$(git ls-files verification/controle | sed 's|^verification/|share/mathvaleurs/|')

echo "### components of a static build"
cmake --preset programs -B "$travail/statique" >/dev/null
# The headers users' units need, as the build lists them (entetes_utilisateurs
# checks that list against what those units include).
entetes=$(sed 's|^|include/mathvaleurs/|' "$travail/statique/entetes.txt")
cmake --build "$travail/statique" >/dev/null
cmake --install "$travail/statique" --component development --prefix "$travail/dev" >/dev/null
attendu "development (static)" \
    "$(printf '%s\n' "$entetes" include/mathvaleurs/export.h lib/libmathvaleurs.a "$(paquet lib)" | sort)" \
    "$(fichiers "$travail/dev")"
grep -qx 'Requires.private: libhwy tbb' "$travail/dev/lib/pkgconfig/mathvaleurs.pc" ||
    echoue "the static library's .pc does not require Highway and oneTBB privately"
cmake --install "$travail/statique" --component programs --prefix "$travail/prog" >/dev/null
# The programs as the build lists them, in a folder of their own.
attendu "programs" "$(programmes "$travail/statique" | sort)" "$(fichiers "$travail/prog")"

echo "### the packages' build: shared, under /usr, with the API reference"
# Warnings as errors: the reference's too, an undocumented public name
# among them.
# No maintainer yet: the packages must be refused (below).
cmake --preset package -B "$travail/paquet" -DMATHVALEURS_WERROR=ON >/dev/null
cmake --build "$travail/paquet" >"$travail/paquet.log" 2>&1 || { cat "$travail/paquet.log"; exit 1; }
grep "API reference:" "$travail/paquet.log" | sed 's/^-- /    /'
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$travail/paquet/CMakeCache.txt")
arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
[ "$libdir" = "lib/$arch" ] || echoue "the packages' build installs the library in $libdir, not lib/$arch"
cmake --install "$travail/paquet" --component runtime --prefix "$travail/run" >/dev/null
attendu "runtime (shared)" "$(printf '%s\n' "$libdir/libmathvaleurs.so.$soname" \
    "$libdir/libmathvaleurs.so.$version" share/doc/mathvaleurs/LICENSE)" "$(fichiers "$travail/run")"
cmake --install "$travail/paquet" --component development --prefix "$travail/devso" >/dev/null
attendu "development (shared)" \
    "$(printf '%s\n' "$entetes" include/mathvaleurs/export.h "$libdir/libmathvaleurs.so" \
        "$(paquet "$libdir")" | sort)" \
    "$(fichiers "$travail/devso")"
cmake --install "$travail/paquet" --component documentation --prefix "$travail/doc" >/dev/null
reference=$(fichiers "$travail/doc")
if ! grep -qx share/doc/mathvaleurs/html/index.html <<<"$reference" ||
    grep -qv '^share/doc/mathvaleurs/html/' <<<"$reference"; then
    echoue "documentation installs other files than share/doc/mathvaleurs/html/: $reference"
fi
echo "documentation: $(echo "$reference" | wc -l) files, under share/doc/mathvaleurs/html"

echo "### uninstall"
# Into a prefix that other software shares, and named as the README's
# example: what it held must stay, its empty folders included.
tout="$travail/opt/mathvaleurs"
mkdir -p "$tout"/{include,lib/cmake,lib/pkgconfig,"$libdir"/cmake,"$libdir"/pkgconfig,libexec,share/doc}
touch "$tout/lib/libautre.so" "$tout/include/autre.h"
avant=$(cd "$tout" && find . | sort)
cmake --install "$travail/paquet" --prefix "$tout" >/dev/null
cmake --build "$travail/paquet" --target uninstall >/dev/null
apres=$(cd "$tout" && find . | sort)
if [ "$avant" != "$apres" ]; then
    echo "uninstall leaves other files or folders than those it found, or removes them:"
    diff <(echo "$avant") <(echo "$apres") | sed 's/^/    /' || true
    exit 1
fi
# Under a path that holds one of the library's own folders' names, which
# must not pass for the install's own: the prefix's empty share/, there
# before, stays; no installed file and none of the own folders do.
tout="$travail/share/mathvaleurs/opt"
mkdir -p "$tout/share"
cmake --install "$travail/paquet" --prefix "$tout" >/dev/null
cmake --build "$travail/paquet" --target uninstall >/dev/null
[ -d "$tout/share" ] || echoue "uninstall from $tout removes share/, which was there before"
reste=$(cd "$tout" && find . ! -type d)
[ -z "$reste" ] || echoue "uninstall from $tout leaves files: $reste"
for propre in include/mathvaleurs "$libdir"/cmake/mathvaleurs share/mathvaleurs share/doc/mathvaleurs \
    libexec/mathvaleurs; do
    [ ! -e "$tout/$propre" ] || echoue "uninstall from $tout leaves $propre"
done
echo "uninstall removes every installed file and its own folders, and only those"

echo "### cpack"
# No .deb without a maintainer, and a message that says how to name one.
if (cd "$travail/paquet" && cpack -G DEB) >"$travail/sans.log" 2>&1; then
    echoue "cpack made the .deb packages without a maintainer"
fi
grep -q MATHVALEURS_MAINTAINER "$travail/sans.log" ||
    { cat "$travail/sans.log"; echoue "cpack refused the .deb packages without saying why"; }
echo "refused without a maintainer: $(grep -o 'The .deb packages name their maintainer.*' "$travail/sans.log")"
mainteneur="mathvaleurs CI <ci@mathvaleurs.invalid>"
cmake -B "$travail/paquet" -DMATHVALEURS_MAINTAINER="$mainteneur" >/dev/null
# The source package too, and neither with a warning of its own.
(cd "$travail/paquet" && cpack && cpack --config CPackSourceConfig.cmake) >"$travail/cpack.log" 2>&1 ||
    { cat "$travail/cpack.log"; exit 1; }
if grep -q "CMake Warning" "$travail/cpack.log"; then
    cat "$travail/cpack.log"
    exit 1
fi
debarch=$(dpkg-architecture -qDEB_HOST_ARCH)
bib="libmathvaleurs$soname"
declare -A sections=([$bib]=libs [libmathvaleurs-dev]=libdevel [mathvaleurs-programs]=math
    [libmathvaleurs-doc]=doc)
noms=$(cd "$travail/paquet" && printf '%s\n' ./*.deb | sed 's|^\./||' | sort)
attendus=$(printf '%s\n' "${bib}_${version}_$debarch.deb" "libmathvaleurs-dev_${version}_$debarch.deb" \
    "mathvaleurs-programs_${version}_$debarch.deb" "libmathvaleurs-doc_${version}_all.deb" | sort)
[ "$noms" = "$attendus" ] || { echo "cpack made other .deb packages:"; diff <(echo "$attendus") <(echo "$noms"); exit 1; }

# The files of a .deb, relative to /usr, with Debian's own two of its
# documentation folder.
contenu() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort; }
debian() { printf '%s\n' "share/doc/$1/changelog.gz" "share/doc/$1/copyright"; }
# The packages that hold what the given binaries link, as dpkg knows them.
fournisseurs() {
    for binaire in "$@"; do
        objdump -p "$binaire" | awk '$1 == "NEEDED" {print $2}'
    done | sort -u | while read -r so; do
        chemin=$(ldconfig -p | awk -v so="$so" '$1 == so {print $NF; exit}')
        [ -n "$chemin" ] || echoue "no library $so on this system"
        dpkg -S "$(realpath "$chemin")" 2>/dev/null | sed 's/:.*//' | head -1 ||
            dpkg -S "$chemin" | sed 's/:.*//' | head -1
    done | sort -u
}
depend() { # package file, dependency
    dpkg-deb -f "$1" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$2"
}
for deb in $noms; do
    fichier="$travail/paquet/$deb"
    nom=$(dpkg-deb -f "$fichier" Package)
    echo "$deb:"
    dpkg-deb -f "$fichier" Package Version Architecture Section Maintainer Depends | sed 's/^/    /'
    [ "$(dpkg-deb -f "$fichier" Maintainer)" = "$mainteneur" ] || echoue "$nom names another maintainer"
    [ "$(dpkg-deb -f "$fichier" Section)" = "${sections[$nom]}" ] ||
        echoue "$nom is not in section ${sections[$nom]}"
    if dpkg-deb -f "$fichier" Depends | grep -qE -- '-dev( |,|$)' && [ "$nom" != libmathvaleurs-dev ]; then
        echoue "$nom depends on a -dev package"
    fi
done
paquet_deb() { echo "$travail/paquet/$1_${version}_$2.deb"; }

# The shared library and the licence; what the library links, whatever the
# system calls the packages that hold it (libhwy1 or libhwy1t64, libtbb12).
deb=$(paquet_deb "$bib" "$debarch")
attendu "$bib" "$(printf '%s\n' "$(fichiers "$travail/run")" "$(debian "$bib")" | sort)" "$(contenu "$deb")"
dpkg -x "$deb" "$travail/bib"
lies=$(fournisseurs "$travail/bib/usr/$libdir/libmathvaleurs.so.$version")
for requis in $lies; do
    depend "$deb" "$requis" || echoue "$bib does not depend on $requis, which holds a library it links"
done
echo "$bib depends on what it links: $(tr '\n' ' ' <<<"$lies")"
# The development files, depending on the library at this very version.
deb=$(paquet_deb libmathvaleurs-dev "$debarch")
attendu libmathvaleurs-dev "$(printf '%s\n' "$(fichiers "$travail/devso")" "$controle" \
    "$(debian libmathvaleurs-dev)" | sort)" "$(contenu "$deb")"
[ "$(dpkg-deb -f "$deb" Depends)" = "$bib (= $version)" ] ||
    echoue "libmathvaleurs-dev depends on other packages than $bib (= $version)"
# The programs, out of /usr/bin, and what they link.
deb=$(paquet_deb mathvaleurs-programs "$debarch")
attendu mathvaleurs-programs "$(printf '%s\n' "$(programmes "$travail/paquet")" \
    "$(debian mathvaleurs-programs)" | sort)" "$(contenu "$deb")"
dpkg -x "$deb" "$travail/prog-deb"
lies=$(fournisseurs "$travail"/prog-deb/usr/libexec/mathvaleurs/*)
for requis in $lies; do
    depend "$deb" "$requis" || echoue "mathvaleurs-programs does not depend on $requis"
done
# The reference, for every architecture.
deb=$(paquet_deb libmathvaleurs-doc all)
attendu libmathvaleurs-doc "$(printf '%s\n' "$reference" "$(debian libmathvaleurs-doc)" | sort)" \
    "$(contenu "$deb")"

if command -v lintian >/dev/null; then
    echo "### lintian"
    # As root (CI's containers), lintian says so on its own line.
    if ! lintian --fail-on error --tag-display-limit 0 "$travail"/paquet/*.deb >"$travail/lintian.log" 2>&1; then
        cat "$travail/lintian.log"
        echoue "lintian reports errors"
    fi
    grep -v 'root privileges' "$travail/lintian.log" | sed 's/^/    /' || true
    echo "lintian: no error"
fi

# The archive holds what the packages hold, without Debian's own files.
tgz=$(ls "$travail/paquet/mathvaleurs-$version-"*.tar.gz)
tar -xzf "$tgz" -C "$travail"
for deb in $noms; do
    dpkg -x "$travail/paquet/$deb" "$travail/racine"
done
attendu "the .tar.gz, as the .deb packages" \
    "$(fichiers "$travail/racine/usr" | grep -vE '^share/doc/[^/]*/(copyright|changelog\.gz)$')" \
    "$(fichiers "$travail/$(basename "$tgz" .tar.gz)")"

# The source archive: the checkout's files (tracked, or new and not ignored),
# no build folder.
tar -tzf "$travail/paquet/mathvaleurs-$version.tar.gz" | grep -v '/$' |
    sed "s|^mathvaleurs-$version/||" | sort >"$travail/sources.txt"
attendu "the source archive" "$(git ls-files --cached --others --exclude-standard | sort -u)" \
    "$(cat "$travail/sources.txt")"

echo "### the examples against the unpacked .deb packages"
bash .ci/examples.sh "$travail/racine/usr"

echo "### the source archive of a checkout under a path with a +, holding build folders"
# As ~/src/c++/mathvaleurs is, with git's folder and a build tree of a
# preset's (build/<preset>) and of the README's check (build-controle): the
# archive holds the checkout's files, none of those.
copie="$travail/c++/mathvaleurs"
mkdir -p "$copie/build-controle"
git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$copie"
git -C "$copie" init -q
touch "$copie/build-controle/CMakeCache.txt"
cmake -S "$copie" --preset library -B "$copie/build/library" >/dev/null
(cd "$copie/build/library" && cpack --config CPackSourceConfig.cmake) >"$travail/copie.log" 2>&1 ||
    { cat "$travail/copie.log"; exit 1; }
tar -tzf "$copie/build/library/mathvaleurs-$version.tar.gz" | grep -v '/$' |
    sed "s|^mathvaleurs-$version/||" | sort >"$travail/copie.txt"
attendu "the source archive under $copie" \
    "$(git ls-files --cached --others --exclude-standard | sort -u)" "$(cat "$travail/copie.txt")"

echo "### the same packages from a second build of the commit"
mkdir "$travail/premiers"
cp "$travail"/paquet/*.deb "$travail/paquet/mathvaleurs-$version-"*.tar.gz "$travail/premiers"
cmake --build "$travail/paquet" --clean-first >"$travail/second.log" 2>&1 ||
    { cat "$travail/second.log"; exit 1; }
(cd "$travail/paquet" && cpack -B "$travail/seconds") >>"$travail/second.log" 2>&1 ||
    { cat "$travail/second.log"; exit 1; }
for premier in "$travail"/premiers/*; do
    cmp -s "$premier" "$travail/seconds/$(basename "$premier")" ||
        echoue "$(basename "$premier") differs between two builds of one commit"
done
premiers=("$travail"/premiers/*)
echo "${#premiers[@]} packages, byte for byte the same from two builds"
